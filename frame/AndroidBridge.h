#pragma once
// What the app asks of the device and of the Android side's Java classes: the app bridge class
// AppCallAndroid ("GetAndroidVersion", "PlayintAds") and the maker's helper ToolManager
// ("shareImage"), plus the device services the helpers use (language, density, permissions, opening an
// address). On the desktop the platform's device layer answers; tests install a fake.
#include <memory>
#include <string>

class AndroidBridge {
public:
    virtual ~AndroidBridge() = default;

    // AppCallAndroid.GetAndroidVersion(): the Android API level.
    virtual int GetAndroidVersion() = 0;
    // AppCallAndroid.PlayintAds(playing): true when an ad starts playing, false when it closes.
    virtual void PlayintAds(bool playing) = 0;
    // ToolManager.shareImage(filePath, title, shareUrl).
    virtual void shareImage(const std::string& filePath, const std::string& title,
                            const std::string& shareUrl) = 0;

    // The device language, numbered like the engine's language list (English 10, Unknown 42).
    virtual int Language() = 0;
    // Points per density-independent unit of the display.
    virtual float Density() = 0;
    virtual bool HasPermission(const std::string& permission) = 0;
    virtual void RequestPermission(const std::string& permission) = 0;
    // Hands a checked address to the desktop's opener as one argument (never through a shell).
    virtual bool OpenAddress(const std::string& address) = 0;

    // The bridge in use: the platform device layer's unless one was installed.
    static AndroidBridge& Current();
    // Installs a bridge (tests); nullptr restores the default.
    static void Install(std::unique_ptr<AndroidBridge> bridge);
};
