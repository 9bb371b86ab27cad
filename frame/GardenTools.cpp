#include "frame/GardenTools.h"

#include "frame/AndroidBridge.h"
#include "frame/AssetsPath.h"
#include "frame/LoaderManager.h"
#include "frame/PanelController.h"
#include "frame/Screen.h"
#include "frame/ToastTip.h"
#include "frame/Tools.h"
#include "frame/UIEventListener.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/time/DOTween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenShortcuts.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace {
std::string Two(long long v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld", v);
    return buf;
}

float Density() {
    // Points per density-independent unit; the desktop reports the display's, tests set their own.
    return AndroidBridge::Current().Density();
}
} // namespace

GardenTools::GardenTools() = default;
GardenTools::~GardenTools() {
    tipRepectTween.Kill();
    toastTipList.clear();
}

Tween GardenTools::RepeatInterval(int repeat, float intervalTime, std::function<void()> action,
                                  std::function<void()> endAction) {
    return Tools::Instance().RepeatInterval(false, repeat, intervalTime, std::move(action),
                                            std::move(endAction));
}

std::string GardenTools::GetTimeToHMS(long long time, TimeFormat format) {
    if (time < 0) time = 0;
    const long long h = time / 3600, m = time / 60 % 60, s = time % 60;
    switch (format) {
    case TimeFormat::HMS:
        timeString = Two(h) + ":" + Two(m) + ":" + Two(s);
        break;
    case TimeFormat::H:
        timeString = Two(h);
        break;
    case TimeFormat::HM:
        timeString = Two(h) + ":" + Two(m);
        break;
    default:
        timeString = Two(m) + ":" + Two(s);
        break;
    }
    return timeString;
}

long long GardenTools::GetNextDayTime() {
    constexpr long long EpochSeconds = 62'135'596'800; // 1970-01-01 in seconds since 0001-01-01
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    // Today's local midnight, written in local wall-clock seconds.
    const long long localNow = static_cast<long long>(now) + tm.tm_gmtoff;
    const long long midnight = localNow - (localNow % 86400 + 86400) % 86400;
    return EpochSeconds + midnight + 86400;
}

int GardenTools::PxTodp(float pxValue, float density) {
    if (density <= 0) return 0;
    return static_cast<int>((pxValue - 40) / density);
}
int GardenTools::PxTodp(float pxValue) {
    return PxTodp(pxValue, Density());
}

float GardenTools::GetBtnsScale(float density) {
    if (density >= 3.5f) return 1.33f;
    if (density >= 2) return 1.0f;
    return 0.66f;
}
float GardenTools::GetBtnsScale() {
    return GetBtnsScale(Density());
}

int GardenTools::IntY() {
    if (intY == -1) intY = Screen::height() <= 1920 ? 160 : 180;
    return intY;
}

void GardenTools::SetTopDistance(RectTransform& transform) {
    transform.SetOffsetMax({0, static_cast<float>(-IntY())});
}

bool GardenTools::ChangeTextColor(Text& text, const std::string& dataStr, int num) {
    const std::string& name = text.gameObject()->name;
    AddOldColor(name, text.color);
    if (EaseUse::GetGlobleData<int>(dataStr, 0) < num) {
        text.color = outColor;
        return false;
    }
    text.color = OldColor[name];
    return true;
}

void GardenTools::AddOldColor(const std::string& name, Color color) {
    OldColor.try_emplace(name, color);
}

std::shared_ptr<Material> GardenTools::GetUIGray() {
    if (!grayMaterial) grayMaterial = Resources::LoadMaterial("Material/UIGray");
    return grayMaterial;
}

void GardenTools::DoDrawerAnim(RectTransform& rectTransform, bool isHorizontal, float endValue, float time,
                               std::function<void()> callBack) {
    DOKill(&rectTransform);
    (isHorizontal ? DOAnchorPosX(rectTransform, endValue, time) : DOAnchorPosY(rectTransform, endValue, time))
        .SetEase(Ease::OutBounce)
        .OnComplete([callBack] {
            if (callBack) callBack();
        });
}

void GardenTools::DoMBAnim(GameObject& transform, std::function<void()>) {
    auto* img = transform.GetComponent<Image>();
    if (!img) return;
    img->color = Color::Clear();
    DOFade(img, 0.6f, 0.5f);
}

void GardenTools::OpenPanelAnimation(RectTransform& panelTransform) {
    Sequence s = DOTween::Sequence();
    s.Append(DOScale(panelTransform, 1.1f, 0.2f))
        .Append(DOScale(panelTransform, 1.0f, 0.2f))
        .SetTarget(&panelTransform);
}

void GardenTools::FullScreenCloseAnimation(Text& text, GameObject& btn, std::function<void()> action) {
    text.color = text.color.WithAlpha(0);
    Handle<GameObject> b(&btn);
    Tween fadeIn = DOFade(&text, 1.0f, 1.5f);
    Sequence s = DOTween::Sequence();
    s.AppendInterval(1.5f).Append(fadeIn).AppendCallback([b, action] {
        if (auto* go = b.Get())
            UIEventListener::Get(go)->onClick.AddListener([action](GameObject*) {
                if (action) action();
            });
    });
    s.SetTarget(&text);
}

void GardenTools::TextValueChangeAnim(Text& text, float beforeValue, float afterValue, float animTime,
                                      float waitTime) {
    Handle<Text> t(&text);
    const std::uint64_t key = text.GetInstanceID();
    auto start = [this, t, key, beforeValue, afterValue, animTime] {
        Text* x = t.Get();
        if (!x) return;
        std::erase_if(animDic, [](const auto& entry) { return !entry.second.text; });
        if (auto it = animDic.find(key); it != animDic.end()) {
            it->second.tween.Kill();
            animDic.erase(it);
            x->text = std::to_string(static_cast<long long>(std::floor(beforeValue)));
        }
        auto value = std::make_shared<float>(beforeValue);
        Tween count = DOTween::To([value] { return *value; },
                                  [value, t](float v) {
                                      *value = v;
                                      if (auto* y = t.Get())
                                          y->text = std::to_string(static_cast<long long>(std::floor(v)));
                                  },
                                  afterValue, animTime)
                          .SetTarget(x);
        animDic[key] = {t, count};
    };
    if (waitTime <= 0)
        start();
    else
        DOVirtual::DelayedCall(waitTime, start).SetLink(&text);
}

float GardenTools::StringToFloat(float defaultValue, const std::string& stringValue) {
    return Tools::Instance().StringToFloat(defaultValue, stringValue);
}

ToastTip* GardenTools::IdleTip() {
    for (auto& tip : toastTipList)
        if (!tip->isShow && tip->transform) return tip.get();
    return nullptr;
}

void GardenTools::ShowToastTip(ToastType toastType, const std::variant<int, std::string>& para) {
    if (!tipTransform)
        tipTransform = Handle<GameObject>(PanelController::Instance().Layer(PanelOrder::CanvasTips));
    if (!tipPreGo) {
        auto& loader = LoaderManager::Instance().loader;
        tipPreGo =
            loader ? loader->LoadPrefab(AssetsPath::ToastTip) : Resources::LoadTemplate(AssetsPath::ToastTip);
    }
    std::string message;
    if (toastType == ToastType::LangID && std::holds_alternative<int>(para)) {
        const int id = std::get<int>(para);
        message = Tools::Instance().GetLanguage(id);
        if (message == "NO___Id") {
            // Showing the placeholder would look broken; the missing text is a data fault to fix.
            Log::Warning("toast: the current language has no text " + std::to_string(id));
            return;
        }
    } else if (toastType == ToastType::Text && std::holds_alternative<std::string>(para)) {
        message = std::get<std::string>(para);
    }
    if (static_cast<int>(toastTipList.size()) <= maxTipCount) {
        GameObject* parent = tipTransform.Get();
        GameObject* view = tipPreGo && parent ? ::Instantiate(*tipPreGo, parent) : nullptr;
        if (view)
            toastTipList.push_back(std::make_unique<ToastTip>(view));
        else
            Log::Error("toast: no tips layer or no template " + std::string(AssetsPath::ToastTip));
    }
    if (canShowNewTip) {
        if (ToastTip* tip = IdleTip()) {
            tip->Show(message);
            canShowNewTip = false;
            RepectTween();
            return;
        }
    }
    toastTipStringList.push_back(message);
}

void GardenTools::RepectTween() {
    tipRepectTween.Kill();
    Sequence s = DOTween::Sequence();
    s.AppendInterval(0.4f).AppendCallback([this] {
        if (toastTipStringList.empty()) {
            canShowNewTip = true;
            return;
        }
        if (ToastTip* tip = IdleTip()) {
            tip->Show(toastTipStringList.front());
            toastTipStringList.erase(toastTipStringList.begin());
        }
    });
    s.SetLoops(-1);
    tipRepectTween = s;
}

void GardenTools::ResetToasts() {
    tipRepectTween.Kill();
    toastTipList.clear();
    toastTipStringList.clear();
    canShowNewTip = true;
    tipTransform.Reset();
    tipPreGo.reset();
}
