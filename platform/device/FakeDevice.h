/*
 * Stands in for the platform device with plain fields for answers, a set of denied permissions and
 * a list of calls. The setters and getters work on that state directly, while the overrides that
 * go through Record also add a log entry. The simple const getters leave no entry.
 */
#pragma once
// A device for tests: every answer can be set, every call is recorded.
//     FakeDevice device;  Device::SetCurrent(&device);
//     device.DenyPermission("android.permission.WRITE_EXTERNAL_STORAGE");
//     ... device.Calls("OpenURL") == std::vector<std::vector<std::string>>{{"https://..."}}
#include "platform/device/Device.h"

#include <set>
#include <string>
#include <vector>

class FakeDevice : public Device {
public:
    struct Call {
        std::string name;
        std::vector<std::string> args;
    };

    Vector2 screenSize{1080, 1920};
    float dpi = 420;
    SystemLanguage language = SystemLanguage::English;
    // Answers both AndroidApiLevel and GetAndroidVersion; the second also logs the call.
    int androidApiLevel = 30;
    bool openUrlResult = true;
    std::filesystem::path dataFolder, configFolder, picturesFolder;

    // A permission counts as granted until it is denied here, so a new device grants everything.
    // Denying twice is the same as once.
    void DenyPermission(const std::string& permission) { denied_.insert(permission); }
    void GrantPermission(const std::string& permission) { denied_.erase(permission); }

    // Refers to the live log: later calls extend it and ClearCalls empties it.
    const std::vector<Call>& AllCalls() const { return calls_; }
    // The argument lists of the calls with this name, in order.
    std::vector<std::vector<std::string>> Calls(std::string_view name) const;
    // Denied permissions and preset answers stay as they are.
    void ClearCalls() { calls_.clear(); }

    Vector2 ScreenSize() const override { return screenSize; }
    float Dpi() const override { return dpi; }
    SystemLanguage Language() const override { return language; }
    bool OpenURL(std::string_view url) override;
    bool HasPermission(std::string_view permission) const override;
    void RequestPermission(std::string_view permission, std::function<void(bool)> answer) override;
    int AndroidApiLevel() const override { return androidApiLevel; }
    void ScanFile(const std::vector<std::string>& paths) override;
    std::string ShareFile(std::string_view filePath, std::string_view text, std::string_view subject,
                          std::string_view mimeType, std::string_view chooserTitle) override;
    int GetAndroidVersion() override;
    void PlayintAds(bool playing) override;
    void shareImage(std::string_view filePath, std::string_view title, std::string_view shareUrl) override;
    std::filesystem::path PrivateDataFolder() const override { return dataFolder; }
    std::filesystem::path ConfigFolder() const override { return configFolder; }
    std::filesystem::path PicturesFolder() const override { return picturesFolder; }

private:
    void Record(std::string name, std::vector<std::string> args) {
        calls_.push_back({std::move(name), std::move(args)});
    }
    // The transparent std::less<> lets HasPermission look up a string_view without building a
    // string.
    std::set<std::string, std::less<>> denied_;
    std::vector<Call> calls_;
};
