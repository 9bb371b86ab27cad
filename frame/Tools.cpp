/*
 * Collects helpers that mostly sit between game code and the platform. Addresses pass through
 * OpenableAddress, which turns a market address into a web page and refuses whatever is not http
 * or https, before OpenURL gives them to the Android bridge. Permission, version and share calls
 * go to the same bridge, while texts come from the table CommonData has loaded.
 */
#include "frame/Tools.h"

#include "frame/AndroidBridge.h"
#include "frame/CommonData.h"
#include "frame/PrefsData.h"
#include "frame/Utility.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/storage/Prefs.h"
#include "platform/time/DOTween.h"

#include <memory>

Tween Tools::RepeatInterval(bool isTrigger, int repeatCount, float intervalTime,
                            std::function<void()> repeatAction, std::function<void()> endAction) {
    if (isTrigger && repeatAction) repeatAction();
    // The count is shared, so copies of the callback all decrease the same number.
    auto remaining = std::make_shared<int>(repeatCount);
    Sequence s = DOTween::Sequence();
    s.AppendInterval(intervalTime).AppendCallback([remaining, repeatAction, endAction] {
        if (repeatAction) repeatAction();
        --*remaining;
        if (*remaining <= 0 && endAction) endAction();
    });
    // With 3 the callback runs three times and endAction follows the third; isTrigger adds a
    // fourth repeatAction at the start. A count of 0 still runs one interval, after which the
    // count is -1 and endAction is called.
    s.SetLoops(repeatCount < 0 ? -1 : (repeatCount == 0 ? 1 : repeatCount));
    return s;
}

std::string Tools::GetLanguage(int id) const {
    if (const auto* row = CommonData::Instance().LanguageData.Find(id)) return row->text;
    return "NO___Id";
}

float Tools::StringToFloat(float defaultValue, std::string_view stringValue) const {
    float v = 0;
    if (Utility::TryParseFloat(stringValue, v)) return v;
    Log::Error("类型格式错误 " + std::string(stringValue));
    return defaultValue;
}

namespace {
bool StartsNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    // Only the text is lowered, so the prefix must be given in lower case.
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// An http or https address without control characters (which could split it into more than one).
bool IsWebAddress(std::string_view address) {
    for (char c : address)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    return StartsNoCase(address, "http://") || StartsNoCase(address, "https://");
}
} // namespace

std::string Tools::OpenableAddress(const std::string& url) const {
    const std::string prefix = "market://details?id=";
    if (StartsNoCase(url, "market://")) {
        // Other market addresses, such as a search, have no web page here and give an empty
        // result.
        if (!StartsNoCase(url, prefix)) return {};
        const std::string page =
            PrefsData::Instance().prefs().GetString("StorePageAddress", storePageAddress);
        const std::string address = page + url.substr(prefix.size());
        // The page part can come from a preference, so the joined address is checked and not just
        // the url passed in.
        return IsWebAddress(address) ? address : std::string{};
    }
    return IsWebAddress(url) ? url : std::string{};
}

bool Tools::OpenURL(const std::string& url) {
    const std::string address = OpenableAddress(url);
    if (address.empty()) {
        Log::Error("OpenURL refused an address that is not http, https or market: " + url);
        return false;
    }
    return AndroidBridge::Current().OpenAddress(address);
}

bool Tools::OpenAppStore(const std::string&) {
    return OpenURL(std::string("market://details?id=") + PackageName);
}

bool Tools::RequestAndroidPermission(const std::string& permission, int minAndroidLevel) {
    auto& bridge = AndroidBridge::Current();
    // The comparison is strict: at exactly minAndroidLevel the permission is still requested.
    if (bridge.HasPermission(permission) || GetAndroidSDKVersion() > minAndroidLevel) return true;
    bridge.RequestPermission(permission);
    // The request has only been started, so the caller has to ask again later to learn the answer.
    return false;
}

int Tools::GetAndroidSDKVersion() {
    return AndroidBridge::Current().GetAndroidVersion();
}

void Tools::ScanFile(const std::vector<std::string>& paths) {
    try {
        Device::Current().ScanFile(paths);
    } catch (const std::exception& e) {
        Log::Warning(std::string("media scan failed: ") + e.what());
    }
}

void Tools::ShareSprite(const std::string& filePath, const std::string& title, const std::string& shareURL) {
    AndroidBridge::Current().shareImage(filePath, title, shareURL);
}
