/*
 * Simulates an ad network on a clock the caller supplies. Public calls change unit, banner and
 * shown-ad state at once and queue events; Pump moves the clock, answers the loads that fell due,
 * ends videos and then hands the queue to subscribers. A unit must be entered by its Load call
 * before a request, show or banner on it can succeed. Random draws share one seeded generator, so
 * adding or reordering a draw changes later results for the same seed.
 */
#include "platform/sdk/AdMediation.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <deque>
#include <random>

namespace {
// Values index Impl::units, and Pump scans only indexes 0 and 1 for loads in flight, so Native has
// to stay last.
enum class UnitKind { RewardedVideo, Interstitial, Native };
enum class EventKind {
    BannerLoaded,
    Rewarded,
    RewardedClosed,
    RewardedImpression,
    RewardedPlayFailed,
    InterstitialClosed,
    InterstitialImpression,
    NativeImpression
};

// A unit is idle (neither flag), loading or ready, never both: StartLoad clears ready, and Pump
// clears loading before it may set ready. A show makes it idle, or loading with autoReload.
struct Unit {
    UnitKind kind = UnitKind::RewardedVideo;
    bool autoReload = false;
    bool loading = false;
    bool ready = false;
    double answerAt = 0; // when the request in flight is answered
    bool willFill = false;
};

struct Event {
    EventKind kind;
    // The unit id for BannerLoaded and NativeImpression, the scene id for the other kinds.
    std::string arg;
    float height = 0;
};

struct Subscription {
    int id;
    EventKind kind;
    std::function<void(const Event&)> handler;
};

const char* KindName(UnitKind k) {
    switch (k) {
    case UnitKind::RewardedVideo:
        return "rewarded video";
    case UnitKind::Interstitial:
        return "interstitial";
    case UnitKind::Native:
        return "native";
    }
    return "?";
}
} // namespace

struct AdMediationService::Impl {
    AdMediationOptions options;
    std::mt19937 random;
    std::map<std::string, Unit> units[3];
    std::map<std::string, NativeBanner> banners;
    std::map<std::string, double> bannerLoadAt; // next (re)load of a created banner
    std::deque<Event> events;
    std::vector<Subscription> subscriptions;
    int nextId = 1;

    explicit Impl(AdMediationOptions o) : options(o), random(o.seed) {}

    double Uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); }
    // With p = 0 this never passes, since the test is strict, but the draw still advances the
    // generator.
    bool Chance(double p) { return Uniform(0, 1) < p; }

    Unit* Find(UnitKind kind, const std::string& unit) {
        auto& map = units[static_cast<int>(kind)];
        auto it = map.find(unit);
        return it == map.end() ? nullptr : &it->second;
    }
    // try_emplace keeps an existing entry, so loading the same unit again leaves a request in
    // flight or a ready ad untouched.
    bool Load(UnitKind kind, const std::string& unit) {
        if (!IsValidUnitId(unit)) {
            Log::Error("ad mediation: " + std::string(KindName(kind)) + " unit \"" + unit +
                       "\" is not 32 upper-case hexadecimal characters; refused");
            return false;
        }
        units[static_cast<int>(kind)].try_emplace(unit).first->second.kind = kind;
        return true;
    }
    void StartLoad(Unit& u, double now, double delay = 0) {
        u.loading = true;
        u.ready = false;
        // Drawn before the fill; swapping the two would change what a seed produces.
        // loadSecondsMin must not exceed loadSecondsMax. By default, a request at 10 is answered
        // between 11 and 12.
        u.answerAt = now + delay + Uniform(options.loadSecondsMin, options.loadSecondsMax);
        u.willFill = Chance(options.fillRate);
    }
    bool Request(UnitKind kind, const std::string& unit, bool autoReload, double now) {
        Unit* u = Find(kind, unit);
        if (!u) {
            Log::Error("ad mediation: request on " + std::string(KindName(kind)) + " unit \"" + unit +
                       "\", whose adapters were not loaded");
            return false;
        }
        u->autoReload = autoReload;
        // A repeated request only updates autoReload: a load in flight keeps its answer time and a
        // ready ad is not thrown away.
        if (!u->loading && !u->ready) StartLoad(*u, now);
        return true;
    }
    void Queue(EventKind kind, std::string arg, float height = 0) {
        events.push_back({kind, std::move(arg), height});
    }
    int Subscribe(EventKind kind, std::function<void(const Event&)> handler) {
        subscriptions.push_back({nextId, kind, std::move(handler)});
        return nextId++;
    }
    // Takes a snapshot of ids and looks each one up again just before its call, because handlers
    // may change the vector and invalidate iterators. A subscription added during this delivery
    // does not get this event.
    void Deliver(const Event& e) {
        std::vector<int> ids;
        for (auto& s : subscriptions)
            if (s.kind == e.kind) ids.push_back(s.id);
        for (int id : ids) {
            auto it = std::find_if(subscriptions.begin(), subscriptions.end(),
                                   [id](const Subscription& s) { return s.id == id; });
            if (it == subscriptions.end()) continue; // removed by an earlier handler
            auto handler = it->handler;              // the handler may unsubscribe itself
            handler(e);
        }
    }
};

AdMediationService::AdMediationService(AdMediationOptions options) : impl_(std::make_unique<Impl>(options)) {}
AdMediationService::~AdMediationService() = default;

bool AdMediationService::IsValidUnitId(const std::string& unit) {
    return unit.size() == 32 && std::all_of(unit.begin(), unit.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
           });
}

bool AdMediationService::LoadRewardedVideoAdapters(const std::string& unit) {
    return impl_->Load(UnitKind::RewardedVideo, unit);
}
bool AdMediationService::LoadInterstitialAdapters(const std::string& unit) {
    return impl_->Load(UnitKind::Interstitial, unit);
}
bool AdMediationService::LoadNativeAdapters(const std::string& unit) {
    return impl_->Load(UnitKind::Native, unit);
}

bool AdMediationService::RequestRewardedVideo(const std::string& unit, bool autoReload) {
    return impl_->Request(UnitKind::RewardedVideo, unit, autoReload, now_);
}
bool AdMediationService::RequestInterstitial(const std::string& unit, bool autoReload) {
    return impl_->Request(UnitKind::Interstitial, unit, autoReload, now_);
}

bool AdMediationService::IsRewardedVideoReady(const std::string& unit) const {
    Unit* u = impl_->Find(UnitKind::RewardedVideo, unit);
    return u && u->ready;
}
bool AdMediationService::IsInterstitialReady(const std::string& unit) const {
    Unit* u = impl_->Find(UnitKind::Interstitial, unit);
    return u && u->ready;
}

bool AdMediationService::ShowRewardedVideo(const std::string& unit, const std::string& sceneId) {
    Unit* u = impl_->Find(UnitKind::RewardedVideo, unit);
    // The failure draw comes last, so it is made only when a ready ad could be shown. A failure
    // because no ad is ready or another is up leaves the unit as it was.
    if (!u || !u->ready || shown_ || impl_->Chance(impl_->options.showFailRate)) {
        if (u && u->ready && !shown_) { // the ad was spent by the failed play
            u->ready = false;
            if (u->autoReload) impl_->StartLoad(*u, now_);
        }
        impl_->Queue(EventKind::RewardedPlayFailed, sceneId);
        return false;
    }
    u->ready = false;
    if (u->autoReload) impl_->StartLoad(*u, now_);
    shown_ = ShownAd{AdKind::RewardedVideo, unit, sceneId, now_, impl_->options.videoSeconds, false};
    impl_->Queue(EventKind::RewardedImpression, sceneId);
    return true;
}

// Unlike a rewarded video, a refused interstitial queues no event and draws no play failure; the
// return value is the only sign.
bool AdMediationService::ShowInterstitial(const std::string& unit, const std::string& sceneId) {
    Unit* u = impl_->Find(UnitKind::Interstitial, unit);
    if (!u || !u->ready || shown_) return false;
    u->ready = false;
    if (u->autoReload) impl_->StartLoad(*u, now_);
    shown_ = ShownAd{AdKind::Interstitial, unit, sceneId, now_, impl_->options.interstitialCloseDelay, false};
    impl_->Queue(EventKind::InterstitialImpression, sceneId);
    return true;
}

// Creates the entry if needed, so the size may be set before CreateNativeBanner, which leaves
// width and height alone. Set later, the new height goes out with the next banner-loaded event.
void AdMediationService::SetNativeBannerSize(const std::string& unit, int width, int height) {
    NativeBanner& b = impl_->banners[unit];
    b.unit = unit;
    b.width = width;
    b.height = height;
}

bool AdMediationService::CreateNativeBanner(const std::string& unit, bool top, const std::string& sceneId,
                                            const std::string& layoutName) {
    if (!impl_->Find(UnitKind::Native, unit)) {
        Log::Error("ad mediation: banner on native unit \"" + unit + "\", whose adapters were not loaded");
        return false;
    }
    NativeBanner& b = impl_->banners[unit];
    if (b.created) return false;
    b.unit = unit;
    b.top = top;
    b.sceneId = sceneId;
    b.layoutName = layoutName;
    b.created = true;
    b.visible = true;
    impl_->bannerLoadAt[unit] =
        now_ + impl_->Uniform(impl_->options.loadSecondsMin, impl_->options.loadSecondsMax);
    return true;
}

void AdMediationService::SetNativeBannerVisible(const std::string& unit, bool visible) {
    auto it = impl_->banners.find(unit);
    if (it != impl_->banners.end() && it->second.created) it->second.visible = visible;
}

// now_ moves only in Pump, which queues the reward in the call that reaches the video's end, so an
// earned reward goes out before the close event. An interstitial shown at 2 with a delay of 3 is
// refused at 4 and closes from 5 on.
bool AdMediationService::CloseShown() {
    if (!shown_) return false;
    if (shown_->kind == AdKind::Interstitial) {
        if (now_ < shown_->shownAt + shown_->length) return false;
        impl_->Queue(EventKind::InterstitialClosed, shown_->sceneId);
    } else {
        impl_->Queue(EventKind::RewardedClosed, shown_->sceneId);
    }
    shown_.reset();
    return true;
}

double AdMediationService::ShownRemaining() const {
    if (!shown_) return 0;
    return std::max(0.0, shown_->shownAt + shown_->length - now_);
}

// A non-null result does not mean the banner was created: setting a size also makes an entry.
// Entries are not erased, so the pointer lasts as long as the service.
const NativeBanner* AdMediationService::Banner(const std::string& unit) const {
    auto it = impl_->banners.find(unit);
    return it == impl_->banners.end() ? nullptr : &it->second;
}

// First means lowest unit id, because the map is ordered by key, not by creation.
const NativeBanner* AdMediationService::VisibleBanner() const {
    for (auto& [unit, b] : impl_->banners)
        if (b.created && b.loaded && b.visible) return &b;
    return nullptr;
}

void AdMediationService::Pump(double now) {
    // A time earlier than the last is ignored, so the clock cannot run backwards.
    now_ = std::max(now_, now);
    // What became due, in time order.
    struct Due {
        double at;
        // Breaks ties between equal times, for which std::sort gives no fixed order. The order of
        // the steps also decides which one draws first from the generator.
        int order;
        std::function<void()> apply;
    };
    std::vector<Due> due;
    int order = 0;
    for (int k = 0; k < 2; ++k)
        for (auto& entry : impl_->units[k]) {
            Unit& u = entry.second;
            if (!u.loading || u.answerAt > now_) continue;
            // The captured reference stays valid: std::map nodes do not move, and no handler runs
            // until the steps are applied.
            due.push_back({u.answerAt, order++, [this, &u, unitId = entry.first] {
                               u.loading = false;
                               if (u.willFill) {
                                   u.ready = true;
                               } else {
                                   Log::Info("ad mediation: no fill for unit " + unitId);
                                   // The wait counts from the answer, not from this Pump: with the
                                   // defaults, a failed answer at 2 puts the next one between 8
                                   // and 9. A later Pump picks it up.
                                   if (u.autoReload)
                                       impl_->StartLoad(u, u.answerAt, impl_->options.reloadSeconds);
                               }
                           }});
        }
    for (auto& [id, at] : impl_->bannerLoadAt) {
        if (at > now_) continue;
        due.push_back({at, order++, [this, unitId = id] {
                           NativeBanner& b = impl_->banners[unitId];
                           double& next = impl_->bannerLoadAt[unitId];
                           const double answeredAt = next;
                           // One load is applied per Pump, however many refreshes have passed.
                           // With a load due at 2 and a refresh of 30, Pump(100) sets 32 here and
                           // the loop below moves it to 122. That loop ends only if
                           // bannerRefreshSeconds is above 0.
                           next = answeredAt + impl_->options.bannerRefreshSeconds;
                           // An unfilled refresh leaves loaded as it was, so an earlier ad stays
                           // up, and the next try comes at the normal refresh time.
                           if (!impl_->Chance(impl_->options.fillRate)) return;
                           b.loaded = true;
                           impl_->Queue(EventKind::BannerLoaded, unitId, static_cast<float>(b.height));
                           // Visibility counts at load time; showing a hidden banner later queues
                           // no impression.
                           if (b.visible) impl_->Queue(EventKind::NativeImpression, unitId);
                       }});
    }
    if (shown_ && shown_->kind == AdKind::RewardedVideo && !shown_->rewarded &&
        shown_->shownAt + shown_->length <= now_)
        due.push_back({shown_->shownAt + shown_->length, order++, [this] {
                           shown_->rewarded = true;
                           impl_->Queue(EventKind::Rewarded, shown_->sceneId);
                           if (impl_->Chance(impl_->options.duplicateRewardRate))
                               impl_->Queue(EventKind::Rewarded, shown_->sceneId);
                       }});
    std::sort(due.begin(), due.end(),
              [](const Due& a, const Due& b) { return a.at != b.at ? a.at < b.at : a.order < b.order; });
    for (auto& d : due)
        d.apply();
    // A banner refreshing more than once within one long pump catches up here.
    for (auto& [id, at] : impl_->bannerLoadAt)
        while (at <= now_)
            at += impl_->options.bannerRefreshSeconds;

    // Handlers may call back into the service; what they cause waits for the next Pump.
    std::deque<Event> batch;
    // Handlers may queue events, which would invalidate the iterators of a loop over the live
    // deque.
    batch.swap(impl_->events);
    for (auto& e : batch)
        impl_->Deliver(e);
}

int AdMediationService::OnNativeBannerLoaded(BannerEvent handler) {
    return impl_->Subscribe(EventKind::BannerLoaded,
                            [h = std::move(handler)](const Event& e) { h(e.arg, e.height); });
}
// The handler may run twice for one video when duplicateRewardRate is above 0.
int AdMediationService::OnRewardedVideoRewarded(SceneEvent handler) {
    return impl_->Subscribe(EventKind::Rewarded, [h = std::move(handler)](const Event& e) { h(e.arg); });
}
int AdMediationService::OnRewardedVideoClosed(SceneEvent handler) {
    return impl_->Subscribe(EventKind::RewardedClosed,
                            [h = std::move(handler)](const Event& e) { h(e.arg); });
}
int AdMediationService::OnRewardedVideoImpression(SceneEvent handler) {
    return impl_->Subscribe(EventKind::RewardedImpression,
                            [h = std::move(handler)](const Event& e) { h(e.arg); });
}
int AdMediationService::OnRewardedVideoPlayFailed(SceneEvent handler) {
    return impl_->Subscribe(EventKind::RewardedPlayFailed,
                            [h = std::move(handler)](const Event& e) { h(e.arg); });
}
int AdMediationService::OnInterstitialClosed(SceneEvent handler) {
    return impl_->Subscribe(EventKind::InterstitialClosed,
                            [h = std::move(handler)](const Event& e) { h(e.arg); });
}
int AdMediationService::OnInterstitialImpression(SceneEvent handler) {
    return impl_->Subscribe(EventKind::InterstitialImpression,
                            [h = std::move(handler)](const Event& e) { h(e.arg); });
}
int AdMediationService::OnNativeImpression(UnitEvent handler) {
    return impl_->Subscribe(EventKind::NativeImpression,
                            [h = std::move(handler)](const Event& e) { h(e.arg); });
}

void AdMediationService::Unsubscribe(int id) {
    auto& s = impl_->subscriptions;
    s.erase(std::remove_if(s.begin(), s.end(), [id](const Subscription& x) { return x.id == id; }), s.end());
}
