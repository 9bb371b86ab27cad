/*
 * Answers platform calls with preset values and logs the acting ones in calls_ as strings, so a
 * test can compare whole argument lists. HasPermission alone here writes no log entry; it looks in
 * denied_. Answers come from public fields read at the time of the call.
 */
#include "platform/device/FakeDevice.h"

std::vector<std::vector<std::string>> FakeDevice::Calls(std::string_view name) const {
    std::vector<std::vector<std::string>> out;
    for (const auto& c : calls_)
        if (c.name == name) out.push_back(c.args);
    return out;
}

bool FakeDevice::OpenURL(std::string_view url) {
    Record("OpenURL", {std::string(url)});
    return openUrlResult;
}

bool FakeDevice::HasPermission(std::string_view permission) const {
    return !denied_.contains(permission);
}

// The callback runs before this returns, with the same answer HasPermission gives; an empty
// callback is skipped, but the request is still logged.
void FakeDevice::RequestPermission(std::string_view permission, std::function<void(bool)> answer) {
    Record("RequestPermission", {std::string(permission)});
    if (answer) answer(HasPermission(permission));
}

void FakeDevice::ScanFile(const std::vector<std::string>& paths) {
    Record("ScanFile", paths);
}

// Hands back filePath unchanged as the result.
std::string FakeDevice::ShareFile(std::string_view filePath, std::string_view text, std::string_view subject,
                                  std::string_view mimeType, std::string_view chooserTitle) {
    Record("ShareFile", {std::string(filePath), std::string(text), std::string(subject),
                         std::string(mimeType), std::string(chooserTitle)});
    return std::string(filePath);
}

int FakeDevice::GetAndroidVersion() {
    Record("GetAndroidVersion", {});
    return androidApiLevel;
}

void FakeDevice::PlayintAds(bool playing) {
    // The flag is logged as the text "true" or "false".
    Record("PlayintAds", {playing ? "true" : "false"});
}

void FakeDevice::shareImage(std::string_view filePath, std::string_view title, std::string_view shareUrl) {
    Record("shareImage", {std::string(filePath), std::string(title), std::string(shareUrl)});
}
