#pragma once
// What the app asks of the device it runs on: the screen, the language, focus changes, the URL opener,
// runtime permissions, the Android API level, the media scanner, sharing, the calls of the Android Java
// bridge, and the app's folders. DesktopDevice serves the desktop build, FakeDevice the tests.
// Main thread only.
#include "platform/core/Math.h"
#include "platform/device/SystemLanguage.h"
#include "platform/scene/Event.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class Device {
public:
    virtual ~Device() = default;

    // The device all app code talks to: a DesktopDevice unless SetCurrent installed another.
    static Device& Current();
    // nullptr restores the desktop device. The device must outlive its use as the current one.
    static void SetCurrent(Device* device);

    // Screen size in pixels and density in dots per inch; Density() is the Android scale (dpi / 160).
    virtual Vector2 ScreenSize() const = 0;
    virtual float Dpi() const = 0;
    float Density() const { return Dpi() / 160.0f; }
    virtual SystemLanguage Language() const = 0;

    // Fired with false when the app loses focus (also when it quits) and true when it regains it. The
    // app host reports through NotifyFocusChanged; repeated reports of the same state fire once.
    Event<bool> onFocusChanged;
    void NotifyFocusChanged(bool focused);
    bool HasFocus() const { return hasFocus_ == 1; }

    // Opens an address with the system's opener; false when it could not be started. The app decides
    // which schemes it opens; the device only refuses text that is not a single plain argument.
    virtual bool OpenURL(std::string_view url) = 0;

    virtual bool HasPermission(std::string_view permission) const = 0;
    // Asks the user; answer receives the outcome (later, on a phone; at once on the desktop).
    virtual void RequestPermission(std::string_view permission, std::function<void(bool granted)> answer) = 0;
    virtual int AndroidApiLevel() const = 0;

    // Announces new files to the system's media index.
    virtual void ScanFile(const std::vector<std::string>& paths) = 0;
    // Offers a file to the system share sheet; returns the path of what was shared.
    virtual std::string ShareFile(std::string_view filePath, std::string_view text, std::string_view subject,
                                  std::string_view mimeType, std::string_view chooserTitle) = 0;

    // The Android Java bridge, named as the Java side names them.
    virtual int GetAndroidVersion() = 0;
    virtual void PlayintAds(bool playing) = 0;
    virtual void shareImage(std::string_view filePath, std::string_view title, std::string_view shareUrl) = 0;

    virtual std::filesystem::path PrivateDataFolder() const = 0;
    virtual std::filesystem::path ConfigFolder() const = 0;
    // The folder exported pictures go to, ending in "Zandoro/".
    virtual std::filesystem::path PicturesFolder() const = 0;

private:
    int hasFocus_ = -1; // -1: not reported yet
};
