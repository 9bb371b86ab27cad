#pragma once
// The local ad-mediation service: the stand-in for the outside ad network, offering what an ad layer
// calls (ad units loaded per unit, requests with automatic reload, readiness queries, show calls with a
// scene id, the native banner's size, create and visibility) and behaving as a network does: a request
// takes a while to load and may not be filled, a shown ad stays up until the user closes it, and a
// rewarded video grants its reward only when watched to its end.
//
// Time is given, never read: Pump(now) (seconds, any monotonic origin) advances loads and playback and
// delivers the events that became due, in the order they happened, to the subscribers of each event in
// subscription order. No event is delivered from inside a call (a show that fails reports it at the
// next Pump), so a caller may finish its own bookkeeping first. The random draws (load times, fill,
// show failures) come from the seed, so a run replays exactly. Ad unit ids are 32 upper-case
// hexadecimal characters; anything else is refused with a logged error. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct AdMediationOptions {
    double loadSecondsMin = 1.0; // a request is answered between these two delays
    double loadSecondsMax = 2.0;
    double fillRate = 0.9;             // share of requests that get an ad
    double showFailRate = 0.02;        // share of shows of a ready ad that fail to play
    double reloadSeconds = 5;          // an automatic reload after a failed request waits this long
    double videoSeconds = 15;          // a rewarded video's length
    double interstitialCloseDelay = 3; // an interstitial can be closed after this long
    double bannerRefreshSeconds = 30;  // a shown banner loads a fresh ad this often
    double duplicateRewardRate = 0;    // share of rewards reported twice (some networks do)
    std::uint32_t seed = 1;
};

enum class AdKind { RewardedVideo, Interstitial };

// The full-screen ad now up (at most one at a time).
struct ShownAd {
    AdKind kind = AdKind::RewardedVideo;
    std::string unit;
    std::string sceneId;
    double shownAt = 0;
    double length = 0;     // the video's length, or the interstitial's close delay
    bool rewarded = false; // a rewarded video's reward event has been sent
};

struct NativeBanner {
    std::string unit;
    int width = -1, height = 50;
    bool top = true;
    std::string sceneId, layoutName;
    bool created = false, loaded = false, visible = false;
};

class AdMediationService {
public:
    using UnitEvent = std::function<void(const std::string& unit)>;
    using SceneEvent = std::function<void(const std::string& sceneId)>;
    using BannerEvent = std::function<void(const std::string& unit, float height)>;

    explicit AdMediationService(AdMediationOptions options = {});
    ~AdMediationService();

    static bool IsValidUnitId(const std::string& unit);

    // Adapter loading per unit: a unit must be loaded before it is requested or shown. False (logged)
    // for an invalid id.
    bool LoadRewardedVideoAdapters(const std::string& unit);
    bool LoadInterstitialAdapters(const std::string& unit);
    bool LoadNativeAdapters(const std::string& unit);

    // Starts loading an ad; with `autoReload` the unit loads its next ad itself after each show and
    // retries after a failed request. False (logged) for a unit not loaded.
    bool RequestRewardedVideo(const std::string& unit, bool autoReload);
    bool RequestInterstitial(const std::string& unit, bool autoReload);
    bool IsRewardedVideoReady(const std::string& unit) const;
    bool IsInterstitialReady(const std::string& unit) const;
    // Shows the ready ad of the unit; false when it fails (no ready ad, another ad already up, or the
    // ad failed to play): a rewarded video then reports the play-failed event at the next Pump.
    bool ShowRewardedVideo(const std::string& unit, const std::string& sceneId);
    bool ShowInterstitial(const std::string& unit, const std::string& sceneId);

    void SetNativeBannerSize(const std::string& unit, int width, int height);
    // Creates the banner and starts loading its ad; the banner-loaded event follows, and again at each
    // refresh while it is created. A second create of the same unit is refused (false).
    bool CreateNativeBanner(const std::string& unit, bool top, const std::string& sceneId,
                            const std::string& layoutName);
    void SetNativeBannerVisible(const std::string& unit, bool visible);

    // The user closes the full-screen ad (false while an interstitial cannot be closed yet, or none is
    // up). A rewarded video closed before its end sends no reward.
    bool CloseShown();
    const ShownAd* Shown() const { return shown_ ? &*shown_ : nullptr; }
    // Seconds left of the shown video (or until an interstitial can be closed); 0 when none.
    double ShownRemaining() const;
    const NativeBanner* Banner(const std::string& unit) const;
    // The first created banner that is loaded and visible, if any (what the screen draws).
    const NativeBanner* VisibleBanner() const;

    void Pump(double now);
    double Now() const { return now_; }

    // Subscriptions, each returning an id for Unsubscribe.
    int OnNativeBannerLoaded(BannerEvent handler);
    int OnRewardedVideoRewarded(SceneEvent handler);
    int OnRewardedVideoClosed(SceneEvent handler);
    int OnRewardedVideoImpression(SceneEvent handler);
    int OnRewardedVideoPlayFailed(SceneEvent handler);
    int OnInterstitialClosed(SceneEvent handler);
    int OnInterstitialImpression(SceneEvent handler);
    int OnNativeImpression(UnitEvent handler);
    // Removes the subscription (any event); unknown ids are ignored. Safe from inside a handler: a
    // removed handler is not called again, even later in the same delivery.
    void Unsubscribe(int id);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::optional<ShownAd> shown_;
    double now_ = 0;
};
