#pragma once
// The desktop device. Addresses open through the desktop opener (xdg-open) started directly with the
// address as its one argument, never through a shell; permissions are always granted; the Android
// calls are log lines; the folders follow XDG.
#include "platform/device/Device.h"

#include <optional>
#include <sys/types.h>
#include <vector>

class DesktopDevice : public Device {
public:
    struct Options {
        Vector2 screenSize{1080, 1920};
        // The density of a 1080 x 1920 phone, which the reference layout is drawn for; the window shows
        // that layout scaled, so the monitor's own density would mean nothing to it. ZD_DPI overrides.
        float dpi = 420;
        // Reported as the Android API level; ZD_ANDROID_API_LEVEL overrides.
        int androidApiLevel = 30;
        std::string opener = "xdg-open";
        std::string userDirTool = "xdg-user-dir";
    };
    DesktopDevice();
    explicit DesktopDevice(Options options);
    ~DesktopDevice() override;

    // The app host keeps the screen size current (window size, or the headless size).
    void SetScreenSize(Vector2 size) { options_.screenSize = size; }
    void SetDpi(float dpi) { options_.dpi = dpi; }
    void SetAndroidApiLevel(int level) { options_.androidApiLevel = level; }

    Vector2 ScreenSize() const override { return options_.screenSize; }
    float Dpi() const override { return options_.dpi; }
    SystemLanguage Language() const override { return LanguageFromEnvironment(); }
    bool OpenURL(std::string_view url) override;
    bool HasPermission(std::string_view) const override { return true; }
    void RequestPermission(std::string_view permission, std::function<void(bool)> answer) override;
    int AndroidApiLevel() const override { return options_.androidApiLevel; }
    void ScanFile(const std::vector<std::string>& paths) override;
    std::string ShareFile(std::string_view filePath, std::string_view text, std::string_view subject,
                          std::string_view mimeType, std::string_view chooserTitle) override;
    int GetAndroidVersion() override { return options_.androidApiLevel; }
    void PlayintAds(bool playing) override;
    void shareImage(std::string_view filePath, std::string_view title, std::string_view shareUrl) override;
    std::filesystem::path PrivateDataFolder() const override;
    std::filesystem::path ConfigFolder() const override;
    std::filesystem::path PicturesFolder() const override;

    // Waits for the openers started so far to end (tests; the app never needs to).
    void WaitForOpeners();

private:
    void ReapOpeners(bool wait);
    Options options_;
    std::vector<pid_t> openers_;
    mutable std::optional<std::filesystem::path> pictures_;
};
