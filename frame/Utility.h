#pragma once
// Small static helpers of the app: colour text, number parsing with a fallback, clamping, shuffling,
// log colouring, double-tap detection and value timers.
#include "platform/core/Math.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

class CanvasGroup;
class Tween;
struct Sprite;

class Utility {
public:
    // Real time of the last single tap (seconds); a detected double tap leaves it as it was, so a third
    // tap within 0.3 s of the first counts too.
    static inline float t = 0;
    static inline float t1 = 0;

    // True in a frame where the primary pointer goes down within 0.3 s of the previous counted tap.
    static bool TapClickDouble();
    // The same rule with the press state and the time given (what TapClickDouble reads from the platform).
    static bool TapClickDouble(bool pointerWentDown, float realTime);

    // Every "0x" and "#" is removed, then the rest is read as a colour text (platform/core/ColorText.h):
    // "RRGGBBAA", "RRGGBB", "RGBA" or "RGB"; a form without alpha takes `aplha`. Anything else gives
    // transparent black.
    static Color HexToColor(std::string_view hex, std::uint8_t aplha = 255);
    // Eight upper-case hexadecimal digits RRGGBBAA, no "#" (how colours are stored as text).
    static std::string ColorToHex(Color color);
    // The whole number with "," between groups of three digits ("1,234,567"; negative numbers keep "-").
    static std::string ChangeThousandsSeparator(long long myScore);

    static float Clamp(float current, float min, float max) { return std::clamp(current, min, max); }
    static int Clamp(int current, int min, int max) { return std::clamp(current, min, max); }

    // A new list with the elements in random order, drawing uniformly from those left; `inputList` is
    // emptied.
    template <class E> static std::vector<E> ShuffleList(std::vector<E>& inputList) {
        std::vector<E> out;
        out.reserve(inputList.size());
        while (!inputList.empty()) {
            std::uniform_int_distribution<std::size_t> pick(0, inputList.size() - 1);
            const std::size_t i = pick(Random());
            out.push_back(std::move(inputList[i]));
            inputList.erase(inputList.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return out;
    }
    static std::mt19937& Random();

    // The first picture with that name, or nullptr.
    static std::shared_ptr<Sprite> GetItemSprite(const std::vector<std::shared_ptr<Sprite>>& sprites,
                                                 std::string_view name);
    // Switches only the group's input blocking.
    static void EnableCanvasGroup(CanvasGroup* canvasGroup, bool enable);
    // Screen points and world space are the same here (no camera): the point comes back as it is.
    static Vector2 GetScreenToWorldPosition(Vector2 position) { return position; }
    static Vector2 GetWorldToScreenPosition(Vector2 position) { return position; }

    // The component T of the child at `path` below `parent` (nullptr when either is missing).
    template <class T> static T* GetComponent(GameObject* parent, std::string_view path) {
        GameObject* child = parent ? parent->Find(path) : nullptr;
        return child ? child->GetComponent<T>() : nullptr;
    }
    template <class T> static T* GetSelfComponent(GameObject* parent) {
        return parent ? parent->GetComponent<T>() : nullptr;
    }

    static std::string GreenLog(std::string_view str) {
        return "<color=#00ff00ff>" + std::string(str) + "</color>";
    }
    static void DebugLog(std::string_view message, bool isShowMobile);
    // The parsed number, or `defaultValue` (no log line) when the text is not a number.
    static float StringToFloat(float defaultValue, std::string_view stringValue);
    // Parses a whole text as a number; false when it is not one. Leading and trailing spaces are allowed.
    static bool TryParseFloat(std::string_view text, float& out);

    // Runs a value from `startvalue` to `endvalue` over `time` seconds (game time), then calls
    // `CompleteCallback`. The two longer forms also call `secondCallBack` whenever more than 1 second
    // (or `insert` seconds) of real time has passed since the previous tick; the last form eases out-quint.
    static Tween TimerSpawn(float startvalue, float endvalue, float time,
                            std::function<void()> CompleteCallback);
    static Tween TimerSpawn(float startvalue, float endvalue, float time,
                            std::function<void()> secondCallBack, std::function<void()> CompleteCallback);
    static Tween TimerSpawn(float startvalue, float endvalue, float time, float insert,
                            std::function<void()> secondCallBack, std::function<void()> CompleteCallback);
    // Runs the value and reports each new value, then calls `CompleteCallback`.
    static Tween ProgressAni(float startvalue, float endvalue, float time,
                             std::function<void(float)> updateCallBack,
                             std::function<void()> CompleteCallback);
};
