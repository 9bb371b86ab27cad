#pragma once
// The app's helper singleton: time formats, density scaling, the text colour check, small UI
// animations, the toast queue (short messages shown one after another on the tips layer, at least
// 0.4 s apart, in the order asked for), and pictures: the capture of a UI rectangle as it is on screen and
// its saving into the device's pictures folder.
//
// Pictures are named by the UTC time "yyyyMMddHHmmss" (24-hour clock) with ".png"; when that name is
// taken, "-2", "-3" ... is added before the extension. A picture never replaces a file: the name is
// claimed with a hard link from a fully written and flushed temporary, which fails when the name exists.
#include "frame/EnumName.h"
#include "frame/ShareType.h"
#include "frame/SingleTon.h"
#include "platform/core/Math.h"
#include "platform/scene/Object.h"
#include "platform/time/Routine.h"
#include "platform/time/Tween.h"

#include <chrono>
#include <filesystem>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

class Button;
class GameObject;
class Image;
class RectTransform;
class Renderer;
class Template;
class Text;
class Texture2D;
class ToastTip;
struct Material;

ZD_ENUM(ToastType, int, LangID = 0, Text = 1)
ZD_ENUM(TimeFormat, int, HMS = 0, H = 1, HM = 2, MS = 3)

class GardenTools : public SingleTon<GardenTools> {
public:
    GardenTools();
    ~GardenTools();

    int intY = -1;
    // The number animations of TextValueChangeAnim, one per text, by the text's instance id (ids are
    // never reused, so a new text never finds the entry of a deleted one; those entries are dropped).
    struct TextCount {
        Handle<Text> text;
        Tween tween;
    };
    std::map<std::uint64_t, TextCount> animDic;
    Color outColor{253, 95, 78, 255};
    std::map<std::string, Color> OldColor;
    std::shared_ptr<Material> grayMaterial;
    std::string timeString;

    // Toast queue.
    Handle<GameObject> tipTransform;
    std::shared_ptr<const Template> tipPreGo;
    std::vector<std::unique_ptr<ToastTip>> toastTipList;
    std::vector<std::string> toastTipStringList;
    bool canShowNewTip = true;
    int maxTipCount = 6;
    Tween tipRepectTween;

    Tween RepeatInterval(int repeat, float intervalTime, std::function<void()> action,
                         std::function<void()> endAction = {});
    // Seconds as "hh:mm:ss" (HMS), "hh" (H), "hh:mm" (HM) or "mm:ss" (MS and anything else); negative
    // is 0; every part has at least two digits and hours are not limited to 24.
    std::string GetTimeToHMS(long long time, TimeFormat format);
    // The next local midnight as whole seconds since 0001-01-01.
    static long long GetNextDayTime();
    // (pxValue - 40) divided by the display density, truncated.
    static int PxTodp(float pxValue, float density);
    int PxTodp(float pxValue);
    static float GetBtnsScale(float density);
    float GetBtnsScale();
    int IntY();
    void SetTopDistance(RectTransform& transform);
    // Paints the text red and returns false while the global int `dataStr` is below `num`; otherwise
    // restores the text's first-seen colour and returns true.
    bool ChangeTextColor(Text& text, const std::string& dataStr, int num);
    void AddOldColor(const std::string& name, Color color);
    std::shared_ptr<Material> GetUIGray();

    void DoDrawerAnim(RectTransform& rectTransform, bool isHorizontal, float endValue, float time,
                      std::function<void()> callBack);
    void DoMBAnim(GameObject& transform, std::function<void()> callBack);
    void OpenPanelAnimation(RectTransform& panelTransform);
    void FullScreenCloseAnimation(Text& text, GameObject& btn, std::function<void()> action);
    void TextValueChangeAnim(Text& text, float beforeValue, float afterValue, float animTime, float waitTime);
    float StringToFloat(float defaultValue, const std::string& stringValue);

    // Shows a toast: a text number of the current language (LangID) or the text itself (Text).
    void ShowToastTip(ToastType toastType, const std::variant<int, std::string>& para);
    // Forgets the pool and the queue (a new scene, tests).
    void ResetToasts();

    // The full path of the last picture written (empty before the first).
    std::string scrPathName;
    // The Android API level (the app bridge's "GetAndroidVersion").
    int GetAndroidSDKVersion();
    // True when pictures may be written now: the storage permission is granted, or the API level is 30
    // or higher (where it is not asked for). Otherwise asks the user for it and returns false; the user
    // taps again once it is granted.
    bool RequestPermission();
    // The pixels of `node`'s laid-out rectangle on screen (its world rectangle, in screen pixels, clipped
    // to the screen) from the frame drawn last, opaque: call it after drawing (at the end of the frame).
    // `renderer` nullptr: the running app host's. nullptr (logged) when there is nothing to capture.
    std::shared_ptr<Texture2D> GetCanvasPicture(RectTransform& node, ShareType type,
                                                Renderer* renderer = nullptr);
    // Waits for the end of the frame, captures `node`, writes the picture into the pictures folder, waits
    // a frame, announces it to the media scanner, waits 0.1 s and shows "Save Success!". A failure is
    // logged and shown as "Save failed". Start it on the launcher, which outlives the windows. `encode`
    // turns the capture into the file's bytes (the save window puts its work into the picture); by
    // default a plain RGB PNG.
    using PictureEncoder = std::function<std::vector<std::uint8_t>(const Texture2D&)>;
    Routine SavePicture(Handle<RectTransform> node, ShareType type, PictureEncoder encode = nullptr);
    // Writes `picture` as PNG into `folder` (created when missing) under the first free name for `utc`;
    // returns the path, or empty (logged) when it could not be written.
    std::filesystem::path WritePicture(const Texture2D& picture, const std::filesystem::path& folder,
                                       std::chrono::system_clock::time_point utc);
    // The same for a picture already encoded.
    std::filesystem::path WritePictureBytes(const std::vector<std::uint8_t>& png,
                                            const std::filesystem::path& folder,
                                            std::chrono::system_clock::time_point utc);
    // What SavePicture does after the capture, for a picture drawn elsewhere (the save window's
    // off-screen export): writes it, remembers the path, announces it and shows "Save Success!" (or
    // "Save failed"). Start it on the launcher.
    Routine SavePictureBytes(std::vector<std::uint8_t> png);
    // "yyyyMMddHHmmss" for the UTC time, then "-<n>" when n > 1, then ".png".
    static std::string PictureFileName(std::chrono::system_clock::time_point utc, int n = 1);

private:
    void RepectTween();
    ToastTip* IdleTip();
};
