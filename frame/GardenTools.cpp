/*
 * A shared toolbox for panels: time and size conversions, small UI animations, toasts and saving
 * pictures. Toasts run through a pool of views, a waiting list and a repeating tween that spaces
 * them out, all held in this object. Saving a picture captures a node after the frame is drawn,
 * writes it under a name not yet taken, has the file scanned and reports the result as a toast.
 * Work that finishes later holds its scene objects through handles, because they may be destroyed
 * in the meantime.
 */
#include "frame/GardenTools.h"

#include "frame/AndroidBridge.h"
#include "frame/AssetsPath.h"
#include "frame/LoaderManager.h"
#include "frame/PanelController.h"
#include "frame/Screen.h"
#include "frame/ToastTip.h"
#include "frame/Tools.h"
#include "frame/UIEventListener.h"
#include "platform/apphost/AppHost.h"
#include "platform/core/Log.h"
#include "platform/core/Texture2D.h"
#include "platform/device/Device.h"
#include "platform/render/Renderer.h"
#include "platform/resources/PngCodec.h"
#include "platform/resources/Resources.h"
#include "platform/scene/RectTransform.h"
#include "platform/storage/AtomicFile.h"
#include "platform/time/DOTween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenShortcuts.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <system_error>
#include <unistd.h>

namespace {
// Pads to at least two digits and cuts nothing off: 5 becomes 05, 123 stays 123.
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
    // The repeating toast step captures this object, so it has to stop before the members go.
    tipRepectTween.Kill();
    toastTipList.clear();
}

Tween GardenTools::RepeatInterval(int repeat, float intervalTime, std::function<void()> action,
                                  std::function<void()> endAction) {
    return Tools::Instance().RepeatInterval(false, repeat, intervalTime, std::move(action),
                                            std::move(endAction));
}

// Splits seconds into fields; negative input counts as 0. 3725 gives h = 1, m = 62 % 60 = 2 and s
// = 5, so HMS yields 01:02:05, HM yields 01:02 and the default yields 02:05 without the hour.
// Hours are not wrapped into days: 90000 gives 25:00:00. The result also stays in timeString until
// the next call.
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

// Returns the coming local midnight, counted in seconds since 0001-01-01 on the local wall clock.
// It is therefore not a Unix time and should be compared only with values on the same scale.
long long GardenTools::GetNextDayTime() {
    constexpr long long EpochSeconds = 62'135'596'800; // 1970-01-01 in seconds since 0001-01-01
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    // Today's local midnight, written in local wall-clock seconds.
    const long long localNow = static_cast<long long>(now) + tm.tm_gmtoff;
    // Rounds down to a multiple of 86400. With localNow = 100000 the remainder is 13600 and
    // midnight is 86400, so the next one is 172800 before the epoch shift. Adding 86400 inside the
    // brackets keeps the remainder from being negative for times before 1970.
    const long long midnight = localNow - (localNow % 86400 + 86400) % 86400;
    return EpochSeconds + midnight + 86400;
}

// Takes 40 pixels off before dividing, and the cast drops the fraction: 201 px at density 2 gives
// 80.5 and returns 80. A density of zero or less returns 0 instead of dividing.
int GardenTools::PxTodp(float pxValue, float density) {
    if (density <= 0) return 0;
    return static_cast<int>((pxValue - 40) / density);
}
int GardenTools::PxTodp(float pxValue) {
    return PxTodp(pxValue, Density());
}

// The thresholds are tested from the highest down and include their own value: 3.5 gives 1.33, 2
// gives 1.0 and 1.5 gives 0.66.
float GardenTools::GetBtnsScale(float density) {
    if (density >= 3.5f) return 1.33f;
    if (density >= 2) return 1.0f;
    return 0.66f;
}
float GardenTools::GetBtnsScale() {
    return GetBtnsScale(Density());
}

int GardenTools::IntY() {
    // -1 marks a value not worked out yet. The first call decides from the screen height, 1920
    // giving 160 and 2340 giving 180, and later calls return the same number even if the screen
    // changes.
    if (intY == -1) intY = Screen::height() <= 1920 ? 160 : 180;
    return intY;
}

void GardenTools::SetTopDistance(RectTransform& transform) {
    transform.SetOffsetMax({0, static_cast<float>(-IntY())});
}

// Colours the text by whether the stored number reaches num, and returns that answer. With 3
// stored and num = 5 the text takes outColor and the result is false; with 5 stored it gets its
// remembered colour back and the result is true.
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
    // try_emplace keeps the first colour seen under a name. A later call, when the text may
    // already show outColor, therefore cannot overwrite the original.
    OldColor.try_emplace(name, color);
}

std::shared_ptr<Material> GardenTools::GetUIGray() {
    // Loaded on first use and shared from then on. A load that returned null is tried again at the
    // next call.
    if (!grayMaterial) grayMaterial = Resources::LoadMaterial("Material/UIGray");
    return grayMaterial;
}

void GardenTools::DoDrawerAnim(RectTransform& rectTransform, bool isHorizontal, float endValue, float time,
                               std::function<void()> callBack) {
    // Stops a drawer movement still under way, so that two tweens do not pull the same position in
    // different directions.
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
    // Starts from zero alpha, so each call fades in from invisible to 0.6 over half a second.
    // Objects without an Image are left alone.
    img->color = Color::Clear();
    DOFade(img, 0.6f, 0.5f);
}

void GardenTools::OpenPanelAnimation(RectTransform& panelTransform) {
    Sequence s = DOTween::Sequence();
    // Grows to 1.1 and settles at 1.0, 0.4 s in all. Naming the panel as target lets DOKill on it
    // find the whole sequence.
    s.Append(DOScale(panelTransform, 1.1f, 0.2f))
        .Append(DOScale(panelTransform, 1.0f, 0.2f))
        .SetTarget(&panelTransform);
}

// Waits 1.5 s, fades the text in for another 1.5 s, and only then connects the button. Clicks
// during the first 3 s therefore do not reach the action. The button is looked up through its
// handle at that point because it may be gone.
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
        // Entries whose text has been destroyed are dropped here, which keeps the table from
        // growing as panels come and go.
        std::erase_if(animDic, [](const auto& entry) { return !entry.second.text; });
        if (auto it = animDic.find(key); it != animDic.end()) {
            // Two counts on one text would overwrite each other's number, so the earlier one is
            // killed and the text goes back to the new starting value.
            it->second.tween.Kill();
            animDic.erase(it);
            x->text = std::to_string(static_cast<long long>(std::floor(beforeValue)));
        }
        // Getter and setter share this value, and it must live on the heap because the tween goes
        // on calling them after this lambda has returned.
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
    // Without a delay the count starts within this call. Otherwise the delayed call is linked to
    // the text, and start checks the handle again when it runs.
    if (waitTime <= 0)
        start();
    else
        DOVirtual::DelayedCall(waitTime, start).SetLink(&text);
}

float GardenTools::StringToFloat(float defaultValue, const std::string& stringValue) {
    return Tools::Instance().StringToFloat(defaultValue, stringValue);
}

ToastTip* GardenTools::IdleTip() {
    // A tip qualifies when it is not showing and its view still exists. Null means the message has
    // to wait.
    for (auto& tip : toastTipList)
        if (!tip->isShow && tip->transform) return tip.get();
    return nullptr;
}

// Shows a message at once when the gate canShowNewTip is open and a view is idle; otherwise the
// message joins the waiting list that RepectTween works off. The layer and the template are looked
// up when first needed and kept until ResetToasts, or until the layer is destroyed.
void GardenTools::ShowToastTip(ToastType toastType, const std::variant<int, std::string>& para) {
    if (!tipTransform)
        tipTransform = Handle<GameObject>(PanelController::Instance().Layer(PanelOrder::CanvasTips));
    if (!tipPreGo) {
        // The installed loader takes precedence; Resources serves when there is none.
        auto& loader = LoaderManager::Instance().loader;
        tipPreGo =
            loader ? loader->LoadPrefab(AssetsPath::ToastTip) : Resources::LoadTemplate(AssetsPath::ToastTip);
    }
    std::string message;
    if (toastType == ToastType::LangID && std::holds_alternative<int>(para)) {
        const int id = std::get<int>(para);
        message = Tools::Instance().GetLanguage(id);
        // GetLanguage answers with this marker for an id it does not know.
        if (message == "NO___Id") {
            // Showing the placeholder would look broken; the missing text is a data fault to fix.
            Log::Warning("toast: the current language has no text " + std::to_string(id));
            return;
        }
    } else if (toastType == ToastType::Text && std::holds_alternative<std::string>(para)) {
        message = std::get<std::string>(para);
    }
    // Adds at most one view per call, even when another is idle, until the pool is full. The
    // comparison includes the limit itself, so a maxTipCount of 3 allows four views.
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
            // Closes the gate, so that messages arriving right after this one queue up and are
            // spaced by the tween.
            canShowNewTip = false;
            RepectTween();
            return;
        }
    }
    toastTipStringList.push_back(message);
}

// Every 0.4 s one waiting message is shown, and the first step that finds the list empty opens the
// gate again. Three toasts requested together appear at 0, 0.4 and 0.8 s, and the gate opens at
// 1.2 s if views are idle each time.
void GardenTools::RepectTween() {
    // A previous loop may still be running with the gate open. Killing it leaves a single loop,
    // whose first step comes 0.4 s after the toast just shown.
    tipRepectTween.Kill();
    Sequence s = DOTween::Sequence();
    s.AppendInterval(0.4f).AppendCallback([this] {
        if (toastTipStringList.empty()) {
            canShowNewTip = true;
            return;
        }
        // With no idle view the message stays at the front and is tried again on the next step, so
        // the order is kept.
        if (ToastTip* tip = IdleTip()) {
            tip->Show(toastTipStringList.front());
            toastTipStringList.erase(toastTipStringList.begin());
        }
    });
    s.SetLoops(-1);
    tipRepectTween = s;
}

// Returns the toasts to their first-use state. The loop stops before the pool is emptied, and the
// dropped layer and template are looked up afresh by the next toast.
void GardenTools::ResetToasts() {
    tipRepectTween.Kill();
    toastTipList.clear();
    toastTipStringList.clear();
    canShowNewTip = true;
    tipTransform.Reset();
    tipPreGo.reset();
}

int GardenTools::GetAndroidSDKVersion() {
    return Tools::Instance().GetAndroidSDKVersion();
}

bool GardenTools::RequestPermission() {
    // From API level 30 on, apps write to the shared pictures folder without this permission.
    return Tools::Instance().RequestAndroidPermission("android.permission.WRITE_EXTERNAL_STORAGE", 29);
}

// Call this after the frame has been drawn, as SavePicture does, since it reads the rectangle and
// pixels of that frame. A null renderer means the app host's own. Null comes back, with a log
// entry, when there is no renderer or nothing could be captured.
std::shared_ptr<Texture2D> GardenTools::GetCanvasPicture(RectTransform& node, ShareType type,
                                                         Renderer* renderer) {
    if (!renderer) {
        AppHost* host = AppHost::Current();
        renderer = host ? host->renderer() : nullptr;
    }
    if (!renderer) {
        Log::Error("GetCanvasPicture: there is no renderer to capture from");
        return nullptr;
    }
    // The rectangle the node was laid out at in the frame just drawn, whatever the screen's shape or the
    // node's anchors: it is exactly what the user sees.
    const Rect r = node.resolvedWorldRect;
    auto picture = renderer->Capture(r, PngChannels::Rgb);
    if (!picture)
        Log::Error("GetCanvasPicture: nothing to capture for " + EnumName(type) + " at " +
                   std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
                   std::to_string(r.height));
    return picture;
}

// Builds the name from the UTC time to the second. n = 1 gives the fourteen digits and .png; n = 3
// puts -3 before the extension.
std::string GardenTools::PictureFileName(std::chrono::system_clock::time_point utc, int n) {
    const std::time_t t = std::chrono::system_clock::to_time_t(utc);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d%H%M%S", &tm);
    std::string name = buf;
    if (n > 1) name += "-" + std::to_string(n);
    return name + ".png";
}

std::filesystem::path GardenTools::WritePicture(const Texture2D& picture, const std::filesystem::path& folder,
                                                std::chrono::system_clock::time_point utc) {
    return WritePictureBytes(EncodePng(picture, PngChannels::Rgb), folder, utc);
}

// Returns the path the picture was saved under, or an empty path on failure, which callers use as
// their only sign of an error.
std::filesystem::path GardenTools::WritePictureBytes(const std::vector<std::uint8_t>& png,
                                                     const std::filesystem::path& folder,
                                                     std::chrono::system_clock::time_point utc) {
    namespace fs = std::filesystem;
    if (png.empty()) {
        Log::Error("SavePicture: the picture could not be encoded");
        return {};
    }
    std::error_code ec;
    // An error here is not acted on; if the folder is missing, the write into it fails next and
    // gets logged.
    fs::create_directories(folder, ec);
    // The whole picture is written and flushed under a temporary name first; the final name is then
    // claimed with a hard link, which fails when the name exists, so nothing is ever replaced and a
    // half-written picture never carries a real name.
    const fs::path staging = folder / (".picture.png.tmp-" + std::to_string(::getpid()) + "-0");
    std::string error;
    if (!AtomicFile::Write(staging, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()),
                           &error)) {
        Log::Error("SavePicture: " + error);
        fs::remove(staging, ec);
        return {};
    }
    fs::path saved;
    // Only a name that is already taken leads to the next number; any other error ends the search.
    // For two pictures saved in the same second, the first gets the plain name, the second fails
    // at n = 1 and takes -2.
    for (int n = 1; n <= 1000 && saved.empty(); ++n) {
        const fs::path target = folder / PictureFileName(utc, n);
        fs::create_hard_link(staging, target, ec);
        if (!ec)
            saved = target;
        else if (ec != std::errc::file_exists) {
            Log::Error("SavePicture: cannot write " + target.string() + ": " + ec.message());
            break;
        }
    }
    // Removes just the temporary name. A hard link shares the data, so the picture remains under
    // its final name.
    fs::remove(staging, ec);
    if (saved.empty()) Log::Error("SavePicture: no free picture name in " + folder.string());
    return saved;
}

// Runs over several frames, so the node is held by handle and looked up again after the wait. An
// empty encode falls back to the built-in PNG encoding.
Routine GardenTools::SavePicture(Handle<RectTransform> node, ShareType type, PictureEncoder encode) {
    // The frame that shows the window as it is now must be drawn (scripts draw only on request).
    if (AppHost* host = AppHost::Current()) host->RequestDraw();
    // Toasts (a "Save Success!" of the picture before) float above everything; they are no part of
    // the picture, so the tips layer sits out the one frame that is captured.
    Handle<GameObject> tips(PanelController::Instance().Layer(PanelOrder::CanvasTips));
    // Remembers whether the layer was on, so that a layer hidden by someone else is not switched
    // on afterwards.
    const bool tipsShown = tips && tips->activeSelf();
    if (tipsShown) tips->SetActive(false);
    // Resumes once the requested frame is drawn without the tips layer, when the node's rectangle
    // and pixels match.
    co_await EndOfFrame{};
    RectTransform* rt = node.Get();
    std::shared_ptr<Texture2D> picture = rt ? GetCanvasPicture(*rt, type) : nullptr;
    // Put back before encoding and writing, so the layer returns whatever the outcome and the
    // result toast can be seen.
    if (tipsShown && tips) tips->SetActive(true);
    std::filesystem::path path;
    if (picture) {
        const auto now = std::chrono::system_clock::now();
        path = encode ? WritePictureBytes(encode(*picture), Device::Current().PicturesFolder(), now)
                      : WritePicture(*picture, Device::Current().PicturesFolder(), now);
    }
    if (path.empty()) {
        ShowToastTip(ToastType::Text, std::string("Save failed"));
        co_return;
    }
    scrPathName = path.string();
    co_await NextFrame{};
    Tools::ScanFile({scrPathName});
    co_await WaitForSeconds{0.1f};
    ShowToastTip(ToastType::Text, std::string("Save Success!"));
}

// The same saving and reporting steps for a picture that is already encoded. The bytes are taken
// by value, so they live in the routine's own frame and the caller's vector need not outlast the
// call. Empty bytes skip the write and lead straight to the failure toast.
Routine GardenTools::SavePictureBytes(std::vector<std::uint8_t> png) {
    const std::filesystem::path path =
        png.empty()
            ? std::filesystem::path()
            : WritePictureBytes(png, Device::Current().PicturesFolder(), std::chrono::system_clock::now());
    if (path.empty()) {
        ShowToastTip(ToastType::Text, std::string("Save failed"));
        co_return;
    }
    scrPathName = path.string();
    co_await NextFrame{};
    Tools::ScanFile({scrPathName});
    co_await WaitForSeconds{0.1f};
    ShowToastTip(ToastType::Text, std::string("Save Success!"));
}
