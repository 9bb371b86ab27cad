#pragma once
// The app's helper singleton: time formats, density scaling, the text colour check, small UI
// animations, and the toast queue (short messages shown one after another on the tips layer, at least
// 0.4 s apart, in the order asked for).
#include "frame/EnumName.h"
#include "frame/SingleTon.h"
#include "platform/core/Math.h"
#include "platform/scene/Object.h"
#include "platform/time/Tween.h"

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
class Template;
class Text;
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

private:
    void RepectTween();
    ToastTip* IdleTip();
};
