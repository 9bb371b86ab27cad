/*
 * Implements the tap, colour, number and timer helpers. Most are stateless; what persists between
 * calls is the pair of tap times and one random engine. The timers build tweens whose callbacks
 * share heap-held values, TimerSpawn through RunTimer and ProgressAni directly.
 */
#include "frame/Utility.h"

#include "frame/FramePointer.h"
#include "frame/SingletonRegistry.h"
#include "platform/core/ColorText.h"
#include "platform/core/Log.h"
#include "platform/core/Sprite.h"
#include "platform/time/Clock.h"
#include "platform/time/DOTween.h"
#include "platform/ui/CanvasGroup.h"

#include <cctype>
#include <charconv>

namespace {
// A tween that ticks `tick` whenever more than `interval` seconds of real time have passed since the
// previous tick (the start counts as one).
Tween RunTimer(float startvalue, float endvalue, float time, float interval, std::function<void()> tick,
               std::function<void()> done, bool outQuint) {
    // The tween's callbacks run after this function has returned, so the value and the last tick
    // time are held by shared pointers that the lambdas copy. Getter and setter must use the same
    // float.
    auto value = std::make_shared<float>(startvalue);
    auto lastTick = std::make_shared<double>(Clock::Current().realtimeSinceStartup());
    Tween t = DOTween::To([value] { return *value; }, [value](float v) { *value = v; }, endvalue, time);
    if (outQuint) t.SetEase(Ease::OutQuint);
    // An empty std::function throws when called, so no update hook is set without a tick.
    if (tick)
        t.OnUpdate([tick, lastTick, interval] {
            const double now = Clock::Current().realtimeSinceStartup();
            // The tween runs on its own time but ticks are measured in real time, at most one per
            // update. With interval 1 and updates at 0.6, 1.1 and 2.0 s after the start, only 1.1
            // ticks: the next wait counts from there, and 2.0 - 1.1 is 0.9.
            if (now - *lastTick > interval) {
                *lastTick = now;
                tick();
            }
        });
    if (done) t.OnComplete(std::move(done));
    return t;
}

} // namespace

bool Utility::TapClickDouble() {
    return TapClickDouble(FramePointer::WentDownThisFrame(), Time::realtimeSinceStartup());
}

bool Utility::TapClickDouble(bool pointerWentDown, float realTime) {
    if (!pointerWentDown) return false;
    t1 = realTime;
    // Taps at 10.0, 10.2 and 10.4 give false, true, false: t stays at 10.0 after the double tap,
    // so the third is 0.4 s away and becomes the new first tap.
    if (t1 - t < 0.3f) return true;
    t = t1;
    return false;
}

Color Utility::HexToColor(std::string_view hex, std::uint8_t aplha) {
    std::string digits(hex);
    // Each search restarts at the beginning, so a prefix formed by an earlier removal goes too:
    // "00xx12" becomes "0x12", then "12". Only a lower-case x matches.
    for (std::size_t at; (at = digits.find("0x")) != std::string::npos;)
        digits.erase(at, 2);
    std::erase(digits, '#');
    return ColorText::Parse(digits, aplha);
}

std::string Utility::ColorToHex(Color color) {
    return ColorText::Format(color);
}

std::string Utility::ChangeThousandsSeparator(long long myScore) {
    const bool negative = myScore < 0;
    std::string digits = std::to_string(myScore);
    // The sign is cut from the text instead of negating the number, which would overflow for the
    // smallest long long.
    if (negative) digits.erase(0, 1);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three. For "1234567" that is at
        // i = 1 (6 left) and i = 4 (3 left), giving "1,234,567"; i > 0 stops "123" from starting
        // with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

std::mt19937& Utility::Random() {
    // Seeded once, on the first call, then shared by all callers; the engine has no locking of its
    // own.
    static std::mt19937 rng{std::random_device{}()};
    return rng;
}

std::shared_ptr<Sprite> Utility::GetItemSprite(const std::vector<std::shared_ptr<Sprite>>& sprites,
                                               std::string_view name) {
    // Null entries in the list are skipped.
    for (auto& s : sprites)
        if (s && s->name == name) return s;
    return nullptr;
}

void Utility::EnableCanvasGroup(CanvasGroup* canvasGroup, bool enable) {
    if (canvasGroup) canvasGroup->blocksRaycasts = enable;
}

void Utility::DebugLog(std::string_view message, bool isShowMobile) {
    if (isShowMobile) Log::Info(GreenLog(message));
}

bool Utility::TryParseFloat(std::string_view text, float& out) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    // std::from_chars does not accept a leading plus sign, so it is removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    float v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The end check rejects trailing text such as "1.5abc", and ec reports values outside the
    // float range such as "1e99". In both cases `out` is left untouched.
    if (ec != std::errc{} || end != text.data() + text.size()) return false;
    out = v;
    return true;
}

float Utility::StringToFloat(float defaultValue, std::string_view stringValue) {
    float v = 0;
    return TryParseFloat(stringValue, v) ? v : defaultValue;
}

Tween Utility::TimerSpawn(float startvalue, float endvalue, float time,
                          std::function<void()> CompleteCallback) {
    // With an empty tick callback the interval of 1 has no effect.
    return RunTimer(startvalue, endvalue, time, 1, {}, std::move(CompleteCallback), false);
}

Tween Utility::TimerSpawn(float startvalue, float endvalue, float time, std::function<void()> secondCallBack,
                          std::function<void()> CompleteCallback) {
    return RunTimer(startvalue, endvalue, time, 1, std::move(secondCallBack), std::move(CompleteCallback),
                    false);
}

Tween Utility::TimerSpawn(float startvalue, float endvalue, float time, float insert,
                          std::function<void()> secondCallBack, std::function<void()> CompleteCallback) {
    return RunTimer(startvalue, endvalue, time, insert, std::move(secondCallBack),
                    std::move(CompleteCallback), true);
}

Tween Utility::ProgressAni(float startvalue, float endvalue, float time,
                           std::function<void(float)> updateCallBack,
                           std::function<void()> CompleteCallback) {
    auto value = std::make_shared<float>(startvalue);
    Tween t = DOTween::To([value] { return *value; },
                          [value, updateCallBack](float v) {
                              *value = v;
                              // The stored value is already updated when the callback runs, and
                              // the callback may be empty.
                              if (updateCallBack) updateCallBack(v);
                          },
                          endvalue, time);
    if (CompleteCallback) t.OnComplete(std::move(CompleteCallback));
    return t;
}

namespace {
// Tests start from the state of a fresh process through SingletonRegistry::ResetAll.
const bool kEnrolled = SingletonRegistry::Enrol([] {
    // Clearing both times keeps a tap from one test from pairing with the first tap of the next.
    // The random engine is not reset here.
    Utility::t = Utility::t1 = 0;
    return false;
});
} // namespace
