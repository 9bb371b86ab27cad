/*
 * Draws the mediation service's current ad and banner, and closes itself when neither is left. The
 * service owns all ad state: Update reads it afresh on every call and only adjusts the view, while
 * the close button asks the service to end the ad.
 */
#include "monetisation/MediationAdPanel.h"

#include "monetisation/ADS_Mediation.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cmath>

void MediationAdPanel::OnInit() {
    PanelPath = Template;
    panelOrder = PanelOrder::CanvasAD;
    cacheType = CacheType::RealTime;
    isLoading = false;
}

void MediationAdPanel::Inited() {
    PanelBase::Inited();
    GameObject* root = panelObject();
    // Without a panel object the handles stay empty, which is why Update tests each one before
    // use.
    if (!root) return;
    ad = Handle<GameObject>(root->Find("Ad"));
    banner = Handle<GameObject>(root->Find("Banner"));
    progress = Handle<Image>(Find<Image>("Ad/Card/ProgressBg/Progress"));
    countdown = Handle<Text>(Find<Text>("Ad/Card/Countdown"));
    closeGroup = Handle<CanvasGroup>(Find<CanvasGroup>("Ad/Card/closeBtn"));
    if (auto* b = Find<Button>("Ad/Card/closeBtn")) b->onClick.AddListener([this] { OnClose(); });
}

void MediationAdPanel::OnClose() {
    ADS_Mediation* mediation = ADS_Mediation::Installed();
    // The service decides whether the ad may close now; a refused press changes nothing.
    if (!mediation || !mediation->Service().CloseShown()) return;
    // Deliver the close now, before anything else can start another ad.
    mediation->Tick();
}

void MediationAdPanel::Update() {
    if (closing_) return;
    ADS_Mediation* mediation = ADS_Mediation::Installed();
    const ShownAd* shown = mediation ? mediation->Service().Shown() : nullptr;
    const NativeBanner* strip = mediation ? mediation->Service().VisibleBanner() : nullptr;
    if (!shown && !strip) {
        // Set before Close so that a further Update cannot close the panel a second time.
        closing_ = true;
        Close();
        return;
    }
    if (ad && ad->activeSelf() != (shown != nullptr)) ad->SetActive(shown != nullptr);
    if (shown) {
        const double remaining = mediation->Service().ShownRemaining();
        const bool video = shown->kind == AdKind::RewardedVideo;
        // With a length of 30 and 12 seconds remaining, the share is 0.6. A length of zero counts
        // as fully played, which avoids a division by zero.
        if (Image* p = progress.Get()) {
            // The bar's right edge follows the share played.
            const float share = shown->length > 0 ? static_cast<float>(1 - remaining / shown->length) : 1;
            p->transform().anchorMax = {share, 1};
        }
        // Rounded up, so 4.2 shows as 5 and 0 appears only once the time has really run out.
        const int seconds = static_cast<int>(std::ceil(remaining));
        // The text is rebuilt only when the whole second changes, not on every frame.
        if (Text* t = countdown.Get(); t && seconds != shownSeconds_) {
            shownSeconds_ = seconds;
            if (video)
                t->text = seconds > 0 ? std::to_string(seconds) + " 秒后获得奖励 · Reward in " +
                                            std::to_string(seconds) + " s"
                                      : "已获得奖励 · Reward granted";
            else
                t->text = seconds > 0 ? std::to_string(seconds) + " 秒后可关闭 · Close in " +
                                            std::to_string(seconds) + " s"
                                      : "可以关闭了 · You can close this ad";
        }
        // Only the look changes here: an interstitial's button is dimmed until its time is up, a
        // video's never is.
        if (CanvasGroup* g = closeGroup.Get()) g->alpha = video || remaining <= 0 ? 1.0f : 0.4f;
    } else {
        // No countdown gives -1, so the next ad writes its text even if it starts at the same
        // second.
        shownSeconds_ = -1;
    }
    if (banner) {
        if (banner->activeSelf() != (strip != nullptr)) banner->SetActive(strip != nullptr);
        if (strip) {
            RectTransform& r = banner->transform();
            // Anchors and pivot share one edge, 1 for top and 0 for bottom, so the strip spans the
            // full width and lies inside the screen.
            const float y = strip->top ? 1.0f : 0.0f;
            r.anchorMin = {0, y};
            r.anchorMax = {1, y};
            r.pivot = {0.5f, y};
        }
    }
}
