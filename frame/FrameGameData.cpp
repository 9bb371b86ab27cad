/*
 * Reads and writes the ad counters and switches through the shared PrefsData, under fixed key
 * names. Two counters are also kept in fields of the object. Everything else goes to the
 * preferences on each call, so a change made through another object is seen at once.
 */
#include "frame/FrameGameData.h"

#include "frame/PrefsData.h"

namespace {
PrefsData& P() {
    return PrefsData::Instance();
}
} // namespace

int AdsPrefsData::IntsertAdsNum() {
    // A missing key gives 0, which replaces the -1, so the lookup is not repeated even when
    // nothing was saved.
    if (intsertAdsNum_ == -1) intsertAdsNum_ = P().GetInt("IntsertAdsNum", 0);
    return intsertAdsNum_;
}
void AdsPrefsData::SetIntsertAdsNum(int value) {
    // The field is set along with the preference; otherwise a counter already read would keep
    // returning its old value.
    intsertAdsNum_ = value;
    P().SetInt("IntsertAdsNum", value);
}
int AdsPrefsData::StimulateAdsNum() {
    if (stimulateAdsNum_ == -1) stimulateAdsNum_ = P().GetInt("StimulateAdsNum", 0);
    return stimulateAdsNum_;
}
void AdsPrefsData::SetStimulateAdsNum(int value) {
    stimulateAdsNum_ = value;
    P().SetInt("StimulateAdsNum", value);
}
bool AdsPrefsData::UnlockAllBannerAds() {
    return P().GetBool("UnlockAllBannerAds", false);
}
void AdsPrefsData::SetUnlockAllBannerAds(bool value) {
    P().SetBool("UnlockAllBannerAds", value);
}
bool AdsPrefsData::UnlockAllInsertAds() {
    return P().GetBool("UnlockAllInsertAds", false);
}
void AdsPrefsData::SetUnlockAllInsertAds(bool value) {
    P().SetBool("UnlockAllInsertAds", value);
}
bool AdsPrefsData::UnlockAllStimulateAds() {
    return P().GetBool("UnlockAllStimulateAds", false);
}
void AdsPrefsData::SetUnlockAllStimulateAds(bool value) {
    P().SetBool("UnlockAllStimulateAds", value);
}
int AdsPrefsData::StimulateAdsRequireNum() {
    // Unlike the two counters above, the RequireNum values have no field and are looked up on each
    // call.
    return P().GetInt("StimulateAdsRequireNum", 0);
}
void AdsPrefsData::SetStimulateAdsRequireNum(int value) {
    P().SetInt("StimulateAdsRequireNum", value);
}
int AdsPrefsData::IntsertAdsRequireNum() {
    return P().GetInt("IntsertAdsRequireNum", 0);
}
void AdsPrefsData::SetIntsertAdsRequireNum(int value) {
    P().SetInt("IntsertAdsRequireNum", value);
}
