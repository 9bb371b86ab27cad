#pragma once
// A cell of a digit wheel: shows its item's number, scales and colours itself by its place in the
// wheel (scaleCurve and colourCurve over the normalised position, 0.5 the middle; the colour blends
// from farColor at 0 to nearColor at 1), and while it is the selected cell reports the wheel's digit
// (SelectAgeShi, on every content refresh) and whether it sits in the middle (SelectAge, within 0.1
// of 0.5, on every move), each with the wheel it belongs to (isShiAge).
#include "agegate/BaseContext.h"
#include "agegate/BaseItemData.h"
#include "platform/core/AnimationCurve.h"
#include "platform/core/Math.h"
#include "platform/ui/ScrollViewCellOf.h"

class Button;
class Text;

class AgeItemScrollView : public ScrollViewCellOf<BaseItemData, BaseContext> {
public:
    ZD_COMPONENT_CLONE(AgeItemScrollView)

    // Within this of the middle (normalised), the selected cell counts as centred.
    static constexpr float CentredDistance = 0.1f;

    Handle<Text> message;
    Handle<Button> button;
    bool selected = false;
    bool isShiAge = false;
    float currentPosition = 0.5f;
    AnimationCurve scaleCurve;
    AnimationCurve colourCurve;
    Color nearColor{74, 59, 76, 255};
    Color farColor{140, 123, 142, 120};

    void Start() override;
    void OnEnable() override;
    void UpdateContent(const BaseItemData& item) override;
    void UpdatePosition(float position) override;
    void RemapReferences(const CloneMap& map) override;

private:
    bool clickBound_ = false;
};
