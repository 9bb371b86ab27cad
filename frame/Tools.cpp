#include "frame/Tools.h"

#include "frame/AndroidBridge.h"
#include "frame/CommonData.h"
#include "frame/Utility.h"
#include "platform/core/Log.h"
#include "platform/time/Tween.h"

#include <memory>

Tween Tools::RepeatInterval(bool isTrigger, int repeatCount, float intervalTime,
                            std::function<void()> repeatAction, std::function<void()> endAction) {
    if (isTrigger && repeatAction) repeatAction();
    auto remaining = std::make_shared<int>(repeatCount);
    Sequence s = DOTween::Sequence();
    s.AppendInterval(intervalTime).AppendCallback([remaining, repeatAction, endAction] {
        if (repeatAction) repeatAction();
        --*remaining;
        if (*remaining <= 0 && endAction) endAction();
    });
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

std::string Tools::OpenableAddress(const std::string& url) const {
    auto starts = [&](std::string_view p) {
        if (url.size() < p.size()) return false;
        for (std::size_t i = 0; i < p.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != p[i]) return false;
        return true;
    };
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return {};
    if (starts("market://")) {
        const std::string prefix = "market://details?id=";
        if (!starts(prefix)) return {};
        return storePageAddress + url.substr(prefix.size());
    }
    if (starts("http://") || starts("https://")) return url;
    return {};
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
    if (bridge.HasPermission(permission) || GetAndroidSDKVersion() > minAndroidLevel) return true;
    bridge.RequestPermission(permission);
    return false;
}

int Tools::GetAndroidSDKVersion() {
    return AndroidBridge::Current().GetAndroidVersion();
}
