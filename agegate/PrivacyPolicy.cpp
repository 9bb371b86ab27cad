/*
 * Reads the preference afresh on each call, so a changed address applies without a restart.
 */
#include "agegate/PrivacyPolicy.h"

#include "frame/PrefsData.h"
#include "frame/Tools.h"

std::string PrivacyPolicy::Address() {
    return PrefsData::Instance().GetString("PrivacyPolicyAddress", DefaultAddress);
}

bool PrivacyPolicy::Open() {
    return Tools::Instance().OpenURL(Address());
}
