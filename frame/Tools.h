#pragma once
// Framework helpers: the repeating timer, language lookup, number parsing with a logged fallback, the
// URL and store openers, Android permission and API-level queries, and the class scan that finds the
// app's entry point.
#include "frame/SingleTon.h"
#include "frame/TypeRegistry.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class EventSystem;
class Tween;

class Tools : public SingleTon<Tools> {
public:
    // The app's package identifier (the Java bridge class lives in this package).
    static constexpr const char* PackageName = "com.velkor.zandoro";

    // Where "market://details?id=<package>" leads on a desktop: the preference "StorePageAddress" when
    // set, else this address, followed by the package. Used only when the result is an http or https
    // address.
    std::string storePageAddress = "https://play.google.com/store/apps/details?id=";

    // A running timer on game time. With `isTrigger` calls `repeatAction` once now; then every
    // `intervalTime` seconds calls `repeatAction`, counts the remaining repeats down and calls
    // `endAction` when the count is 0 or less. `repeatCount` -1 repeats for ever (and then `endAction`
    // runs after every interval, the count being always negative).
    Tween RepeatInterval(bool isTrigger, int repeatCount, float intervalTime,
                         std::function<void()> repeatAction, std::function<void()> endAction = {});

    // Text number `id` of the current language, or "NO___Id".
    std::string GetLanguage(int id) const;
    // The parsed number, or `defaultValue` after logging "类型格式错误 " and the text.
    float StringToFloat(float defaultValue, std::string_view stringValue) const;

    // Opens an http, https or market address with the desktop's opener (one argument, no shell).
    // Anything else is refused and logged; false when refused or the opener could not be started.
    bool OpenURL(const std::string& url);
    // Opens the app's store page. The argument is not used.
    bool OpenAppStore(const std::string& appStoreAppID = {});
    // True when the permission is granted or the API level is above `minAndroidLevel`; otherwise asks
    // for it (the answer comes later) and returns false.
    bool RequestAndroidPermission(const std::string& permission, int minAndroidLevel);
    // The Android API level, from the app bridge's "GetAndroidVersion".
    int GetAndroidSDKVersion();
    // Announces new files to the device's media index (a log line on the desktop). A failure is logged
    // and goes no further: the files stay written.
    static void ScanFile(const std::vector<std::string>& paths);
    // The maker's share helper ("shareImage" with the file, a title and an address).
    void ShareSprite(const std::string& filePath, const std::string& title, const std::string& shareURL);
    bool CheckIphone() const { return false; }
    // Empties the raycaster's cache of hits. The event system hit-tests the laid-out tree afresh on every
    // event and keeps no such cache, so there is nothing to empty.
    void ClearRaycastResults(EventSystem* gRaycaster) const { (void)gRaycaster; }
    // The framework's log switch: writes nothing.
    template <class... A> void Log(A&&...) const {}

    // Names of the app's registered classes implementing I, in registration order.
    template <class I> static std::vector<std::string> GetType() {
        return TypeRegistry::TypesImplementing<I>();
    }

    // The address OpenURL would hand to the opener, or empty when it refuses it.
    std::string OpenableAddress(const std::string& url) const;
};
