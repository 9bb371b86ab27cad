// The component types and settings a template may use. One line per setting; see docs/templates.md.
// GameObject first: it pulls in the scene headers in the order they need.
#include "platform/scene/GameObject.h"

#include "platform/core/Log.h"
#include "platform/resources/TemplateRegistry.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scroller.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <typeindex>

namespace {
// Kept as an ordered list, not a map, so a name given twice survives long enough for
// TemplateRegistry::Define to see it and refuse it. A map would drop one of the two silently.
template <class C> using Settings = std::vector<std::pair<std::string, TemplateSetting<C>>>;

// Shared by every "childAlignment" and by Text's "alignment". Enum takes its list by value, so
// each setting holds a copy, made when Defs() is first built; that first use has to come after
// this file's static initialisation.
const std::vector<std::pair<std::string, TextAnchor>> kAnchors = {
    {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
    {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
    {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
    {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
    {"LowerRight", TextAnchor::LowerRight}};

// The size is checked before any element is read, and is_number_integer() refuses 4.0 as well as
// "4", so [4, 4, 2, 2] passes and [4, 4, 2.5, 2] does not. `out` is untouched on failure.
bool ReadPadding(const nlohmann::json& j, RectOffset& out, std::string& error) {
    if (j.is_array() && j.size() == 4 &&
        std::all_of(j.begin(), j.end(), [](auto& e) { return e.is_number_integer(); })) {
        out = {j[0].get<int>(), j[1].get<int>(), j[2].get<int>(), j[3].get<int>()};
        return true;
    }
    error = "expected [left, right, top, bottom] whole numbers";
    return false;
}

// Reads a whole block in one go, so one bad entry refuses the entire "colors" value. `out` may be
// half filled by then, which does no harm: TemplateSetting::Value drops the value and returns no
// step when a reader gives false.
bool ReadColorBlock(const nlohmann::json& j, ColorBlock& out, std::string& error) {
    if (!j.is_object()) {
        error = "expected an object of colours";
        return false;
    }
    // Colours the template leaves out take ColorBlock's defaults, not what the component held
    // before, because the finished block replaces the component's own. With {"pressedColor":
    // "FF0000"} the other four colours, the multiplier and the fade time are all defaults.
    out = ColorBlock{};
    for (auto& [key, value] : j.items()) {
        // Turns the key into a pointer to the member it fills. A null result only means "not a
        // colour": the two numeric keys are tried next, and what is left after them is refused.
        Color* c = key == "normalColor"        ? &out.normalColor
                   : key == "highlightedColor" ? &out.highlightedColor
                   : key == "pressedColor"     ? &out.pressedColor
                   : key == "selectedColor"    ? &out.selectedColor
                   : key == "disabledColor"    ? &out.disabledColor
                                               : nullptr;
        std::string inner;
        if (c) {
            if (!TemplateValues::ColorValue(value, *c, inner)) {
                // The key is put in front of the inner reason because the caller knows only the
                // setting's name, "colors", and could not tell which entry failed.
                error = key + ": " + inner;
                return false;
            }
        } else if (key == "colorMultiplier" || key == "fadeDuration") {
            if (!TemplateValues::Float(
                    value, key == "colorMultiplier" ? out.colorMultiplier : out.fadeDuration, inner)) {
                error = key + ": " + inner;
                return false;
            }
        } else {
            // A misspelt key such as "presedColor" stops here instead of leaving the default
            // colour in place without a word.
            error = "unknown colour setting \"" + key + "\"";
            return false;
        }
    }
    return true;
}

// A slider range [min, max] with min <= max.
bool ReadRange(const nlohmann::json& j, Vector2& out, std::string& error) {
    // Vec2 has already written `out` when the order is checked below, so a caller must not use it
    // after false. Equal ends are accepted: [3, 3] passes, [5, 1] is refused.
    if (!TemplateValues::Vec2(j, out, error)) return false;
    if (out.y >= out.x) return true;
    error = "range [min, max] needs min <= max";
    return false;
}

// Plain members are written directly, while the offsets, the rotation and "stretch" go through
// RectTransform's setters. These settings reach templates only through RectDef().
Settings<RectTransform> RectSettings() {
    using S = TemplateSetting<RectTransform>;
    using R = RectTransform;
    return {{"anchorMin", &R::anchorMin},
            {"anchorMax", &R::anchorMax},
            {"pivot", &R::pivot},
            {"anchoredPosition", &R::anchoredPosition},
            {"sizeDelta", &R::sizeDelta},
            {"offsetMin", S::Vec2([](R& r, const Vector2& v) { r.SetOffsetMin(v); })},
            {"offsetMax", S::Vec2([](R& r, const Vector2& v) { r.SetOffsetMax(v); })},
            {"rotation", S::Float([](R& r, const float& v) { r.SetRotation(v); })},
            {"scale", &R::localScale},
            {"stretch", S::Bool([](R& r, const bool& v) {
                 // Only true does anything. "stretch": false leaves the rectangle as it is and
                 // does not undo an earlier stretch.
                 if (v) r.SetStretch();
             })}};
}

// The settings every Behaviour, Graphic and Selectable takes, built-in or registered.
Settings<Behaviour> BehaviourSettings() {
    // Goes through SetEnabled, not a field. The step casts to Behaviour, which holds because
    // Define adds this list only for the bases that BaseOf derives from Behaviour, Graphic or
    // Selectable.
    return {
        {"enabled", TemplateSetting<Behaviour>::Bool([](Behaviour& c, const bool& v) { c.SetEnabled(v); })}};
}

Settings<Graphic> GraphicSettings() {
    using S = TemplateSetting<Graphic>;
    // "material" needs a setter because the field form of TemplateSetting has no case for a
    // material pointer; a bare &Graphic::material would fail to compile.
    return {{"color", &Graphic::color},
            {"raycastTarget", &Graphic::raycastTarget},
            {"material",
             S::Material([](Graphic& c, std::shared_ptr<Material> m) { c.material = std::move(m); })}};
}

Settings<Selectable> SelectableSettings() {
    using S = TemplateSetting<Selectable>;
    // "targetGraphic" is a node path. It is resolved in a deferred step once the whole tree
    // exists, so it may name a node that comes later in the template. "colors" replaces the whole
    // block, as ReadColorBlock describes.
    return {
        {"interactable", S::Bool([](Selectable& c, const bool& v) { c.SetInteractable(v); })},
        {"transition", S::Enum(&Selectable::transition, {{"None", Selectable::Transition::None},
                                                         {"ColorTint", Selectable::Transition::ColorTint}})},
        {"colors",
         S::Value<ColorBlock>(ReadColorBlock, [](Selectable& c, const ColorBlock& v) { c.colors = v; })},
        {"targetGraphic", S::Ref<Graphic>([](Selectable& c, Graphic* g) { c.targetGraphic = g; })}};
}

// This is where the component type is lost: a TemplateSetting<C> becomes a plain SettingParser
// whose step does an unchecked static_cast to C. A list may therefore only end up in the
// definition of a component that is a C or derives from it. `settings` is a copy, so its names can
// be moved out.
template <class C> void AddAll(TemplateRegistry::Parsers_& out, Settings<C> settings) {
    for (auto& [name, setting] : settings)
        out.emplace_back(std::move(name), setting.parser());
}

template <class C> Settings<C> LayoutGroupSettings() {
    using S = TemplateSetting<C>;
    // `S::template` is required because S depends on C. A field declared in a base of C is
    // accepted too, so the concrete group type can be used for members it inherits.
    return {{"padding",
             S::template Value<RectOffset>(ReadPadding, [](C& c, const RectOffset& v) { c.padding = v; })},
            {"childAlignment", S::Enum(&C::childAlignment, kAnchors)}};
}

// These settings are part of the component's own list, not of a platform base. A name that appears
// both here and in LayoutGroupSettings would be refused by Define as given twice; it would not act
// as an override.
template <class C> Settings<C> HorizontalOrVerticalSettings() {
    Settings<C> s = LayoutGroupSettings<C>();
    Settings<C> own = {{"spacing", &C::spacing},
                       {"childForceExpandWidth", &C::childForceExpandWidth},
                       {"childForceExpandHeight", &C::childForceExpandHeight},
                       {"childControlWidth", &C::childControlWidth},
                       {"childControlHeight", &C::childControlHeight},
                       {"reverseArrangement", &C::reverseArrangement}};
    s.insert(s.end(), own.begin(), own.end());
    return s;
}

// Collects the definitions while BuildDefs runs. It sends built-in types through the same Define
// and Adder as Register does, but without Register's name checks.
class BuiltIns {
public:
    std::map<std::string, ComponentDef, std::less<>> defs;

    // A built-in type, defined exactly as a registered one would be.
    template <class T> void Add(const char* name, Settings<T> settings) {
        ComponentDef def;
        def.add = TemplateRegistry::Adder<T>();
        TemplateRegistry::Parsers_ own;
        AddAll(own, std::move(settings));
        std::string why;
        // A failure is logged and the definition is stored anyway, with the base settings and
        // those own settings that came before the bad one. The component can still be named, but
        // its later settings are unknown to templates.
        if (!TemplateRegistry::Define(def, TemplateRegistry::BaseOf<T>(), own, why))
            Log::Error(std::string("TemplateRegistry: built-in component ") + name + ": " + why);
        // Adding a second type under the same name replaces the first without a message.
        defs.insert_or_assign(name, std::move(def));
    }
};

// To add a built-in type, add one b.Add call here. Settings of its platform base come from
// BaseOf<T>() and need no listing, and the order of the calls has no effect on the result, since
// the names are distinct and end up in a sorted map.
std::map<std::string, ComponentDef, std::less<>> BuildDefs() {
    BuiltIns b;

    b.Add<Canvas>("Canvas",
                  {{"sortingOrder", &Canvas::sortingOrder}, {"overrideSorting", &Canvas::overrideSorting}});

    b.Add<CanvasScaler>(
        "CanvasScaler",
        {{"uiScaleMode", TemplateSetting<CanvasScaler>::Enum(
                             &CanvasScaler::uiScaleMode,
                             {{"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
                              {"ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize}})},
         {"referenceResolution", &CanvasScaler::referenceResolution},
         {"matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight},
         {"scaleFactor", &CanvasScaler::scaleFactor}});

    b.Add<CanvasGroup>("CanvasGroup", {{"alpha", &CanvasGroup::alpha},
                                       {"interactable", &CanvasGroup::interactable},
                                       {"blocksRaycasts", &CanvasGroup::blocksRaycasts},
                                       {"ignoreParentGroups", &CanvasGroup::ignoreParentGroups}});

    {
        using S = TemplateSetting<Image>;
        // The image type is "imageType": "type" names the component.
        b.Add<Image>(
            "Image",
            {{"sprite", S::Sprite([](Image& c, std::shared_ptr<Sprite> s) { c.sprite = std::move(s); })},
             {"imageType",
              S::Enum(&Image::type, {{"Simple", Image::Type::Simple}, {"Filled", Image::Type::Filled}})},
             {"fillMethod", S::Enum(&Image::fillMethod, {{"Horizontal", Image::FillMethod::Horizontal},
                                                         {"Vertical", Image::FillMethod::Vertical},
                                                         {"Radial90", Image::FillMethod::Radial90},
                                                         {"Radial180", Image::FillMethod::Radial180},
                                                         {"Radial360", Image::FillMethod::Radial360}})},
             {"fillOrigin", &Image::fillOrigin},
             {"fillClockwise", &Image::fillClockwise},
             {"fillAmount", &Image::fillAmount},
             {"preserveAspect", &Image::preserveAspect},
             {"alphaHitTestMinimumThreshold", &Image::alphaHitTestMinimumThreshold},
             {"nativeSize", S::Bool([](Image& c, const bool& v) {
                                // Late, so the sprite from "sprite" is already set whatever the
                                // order of the two in the JSON. False does nothing.
                                if (v) c.SetNativeSize();
                            }).Late()}});
    }

    {
        using S = TemplateSetting<RawImage>;
        b.Add<RawImage>("RawImage", {{"texture", S::Texture([](RawImage& c, std::shared_ptr<Texture2D> t) {
                                          c.texture = std::move(t);
                                      })},
                                     {"uvRect", S::Vec4([](RawImage& c, const Vector4& v) {
                                          c.uvRect = {v.x, v.y, v.z, v.w};
                                      })},
                                     {"nativeSize", S::Bool([](RawImage& c, const bool& v) {
                                                        // Late for the same reason as Image's: the texture
                                                        // has to be assigned before a size can be taken from
                                                        // it.
                                                        if (v) c.SetNativeSize();
                                                    }).Late()}});
    }

    {
        using S = TemplateSetting<Text>;
        // Enum names must match exactly. "fontStyle": "bold" is refused with: "bold" is not one of
        // Normal Bold Italic BoldAndItalic.
        b.Add<Text>("Text",
                    {{"text", &Text::text},
                     {"fontSize", &Text::fontSize},
                     {"fontStyle", S::Enum(&Text::fontStyle, {{"Normal", FontStyle::Normal},
                                                              {"Bold", FontStyle::Bold},
                                                              {"Italic", FontStyle::Italic},
                                                              {"BoldAndItalic", FontStyle::BoldAndItalic}})},
                     {"alignment", S::Enum(&Text::alignment, kAnchors)},
                     {"horizontalOverflow",
                      S::Enum(&Text::horizontalOverflow, {{"Wrap", HorizontalWrapMode::Wrap},
                                                          {"Overflow", HorizontalWrapMode::Overflow}})},
                     {"verticalOverflow",
                      S::Enum(&Text::verticalOverflow, {{"Truncate", VerticalWrapMode::Truncate},
                                                        {"Overflow", VerticalWrapMode::Overflow}})},
                     {"lineSpacing", &Text::lineSpacing}});
    }

    b.Add<Mask>("Mask", {{"showMaskGraphic", &Mask::showMaskGraphic}});

    // An empty list still gives the settings of the platform base, because Define adds those
    // itself.
    b.Add<Button>("Button", {});

    {
        using S = TemplateSetting<Toggle>;
        // "graphic" and "group" are references, set in deferred steps after the tree is built.
        // "isOn" is late so that it runs after both; applied at once, it would reach a toggle that
        // has no group or graphic yet.
        b.Add<Toggle>(
            "Toggle",
            {{"graphic", S::Ref<Graphic>([](Toggle& c, Graphic* g) { c.graphic = g; })},
             {"group", S::Ref<ToggleGroup>([](Toggle& c, ToggleGroup* g) { c.SetGroup(g); })},
             {"isOn", S::Bool([](Toggle& c, const bool& v) { c.SetIsOnWithoutNotify(v); }).Late()}});
    }

    b.Add<ToggleGroup>("ToggleGroup", {{"allowSwitchOff", &ToggleGroup::allowSwitchOff}});

    {
        using S = TemplateSetting<Slider>;
        // The range is applied late too, before the value, so the value is clamped to the final range.
        b.Add<Slider>(
            "Slider",
            {{"fillRect", S::Ref<RectTransform>([](Slider& c, RectTransform* r) { c.fillRect = r; })},
             {"handleRect", S::Ref<RectTransform>([](Slider& c, RectTransform* r) { c.handleRect = r; })},
             {"direction", S::Enum(&Slider::direction, {{"LeftToRight", Slider::Direction::LeftToRight},
                                                        {"RightToLeft", Slider::Direction::RightToLeft},
                                                        {"BottomToTop", Slider::Direction::BottomToTop},
                                                        {"TopToBottom", Slider::Direction::TopToBottom}})},
             {"wholeNumbers", S::Bool([](Slider& c, const bool& v) { c.SetWholeNumbers(v); })},
             {"range", S::Value<Vector2>(ReadRange,
                                         [](Slider& s, const Vector2& range) {
                                             // ReadRange has already refused a swapped pair, so
                                             // range.x <= range.y holds here.
                                             s.SetMinValue(range.x);
                                             s.SetMaxValue(range.y);
                                         })},
             {"value", S::Float([](Slider& c, const float& v) {
                           // Late steps follow all references, so fillRect, handleRect and
                           // direction are in place when UpdateVisuals runs. Called any earlier,
                           // it would have no rectangles to work on.
                           c.SetValueWithoutNotify(v);
                           c.UpdateVisuals();
                       }).Late()}});
    }

    {
        using S = TemplateSetting<ScrollRect>;
        // ScrollRect and Scroller each have a MovementType enum of their own, hence two lists with
        // the same names. A name added to one is not accepted by the other.
        b.Add<ScrollRect>(
            "ScrollRect",
            {{"content", S::Ref<RectTransform>([](ScrollRect& c, RectTransform* r) { c.content = r; })},
             {"viewport", S::Ref<RectTransform>([](ScrollRect& c, RectTransform* r) { c.viewport = r; })},
             {"horizontal", &ScrollRect::horizontal},
             {"vertical", &ScrollRect::vertical},
             {"movementType",
              S::Enum(&ScrollRect::movementType, {{"Unrestricted", ScrollRect::MovementType::Unrestricted},
                                                  {"Elastic", ScrollRect::MovementType::Elastic},
                                                  {"Clamped", ScrollRect::MovementType::Clamped}})},
             {"elasticity", &ScrollRect::elasticity},
             {"inertia", &ScrollRect::inertia},
             {"decelerationRate", &ScrollRect::decelerationRate},
             {"scrollSensitivity", &ScrollRect::scrollSensitivity}});
    }

    {
        using S = TemplateSetting<Scroller>;
        // Runs while the template is parsed, so an unknown name is reported then, and the step
        // carries only the finished Ease value and no text.
        auto ease = [](const nlohmann::json& j, Ease& out, std::string& error) {
            std::string name;
            if (!TemplateValues::String(j, name, error)) return false;
            if (EaseFunctions::Parse(name.c_str(), out)) return true;
            error = "\"" + name + "\" is not an ease";
            return false;
        };
        b.Add<Scroller>(
            "Scroller",
            {{"viewport", S::Ref<RectTransform>([](Scroller& c, RectTransform* r) { c.viewport = r; })},
             {"scrollDirection",
              S::Enum(&Scroller::scrollDirection, {{"Vertical", Scroller::Direction::Vertical},
                                                   {"Horizontal", Scroller::Direction::Horizontal}})},
             {"movementType",
              S::Enum(&Scroller::movementType, {{"Unrestricted", Scroller::MovementType::Unrestricted},
                                                {"Elastic", Scroller::MovementType::Elastic},
                                                {"Clamped", Scroller::MovementType::Clamped}})},
             {"elasticity", &Scroller::elasticity},
             {"scrollSensitivity", &Scroller::scrollSensitivity},
             {"inertia", &Scroller::inertia},
             {"decelerationRate", &Scroller::decelerationRate},
             {"snapEnabled", &Scroller::snapEnabled},
             {"snapVelocityThreshold", &Scroller::snapVelocityThreshold},
             {"snapDuration", &Scroller::snapDuration},
             {"snapEasing", S::Value<Ease>(ease, [](Scroller& c, const Ease& e) { c.snapEasing = e; })},
             {"draggable", &Scroller::draggable}});
    }

    {
        using S = TemplateSetting<InputField>;
        using F = InputField;
        // A negative "characterLimit" is stored as 0: -5 becomes 0, 12 stays 12. "text" is late so
        // that the limit, the content type, the line type and the text component are all set
        // before the text goes in.
        b.Add<InputField>(
            "InputField",
            {{"textComponent", S::Ref<Text>([](F& c, Text* t) { c.textComponent = t; })},
             {"placeholder", S::Ref<Graphic>([](F& c, Graphic* g) { c.placeholder = g; })},
             {"characterLimit", S::Int([](F& c, const int& v) { c.characterLimit = v < 0 ? 0 : v; })},
             {"contentType", S::Enum(&F::contentType, {{"Standard", F::ContentType::Standard},
                                                       {"IntegerNumber", F::ContentType::IntegerNumber},
                                                       {"DecimalNumber", F::ContentType::DecimalNumber},
                                                       {"Alphanumeric", F::ContentType::Alphanumeric}})},
             {"lineType", S::Enum(&F::lineType, {{"SingleLine", F::LineType::SingleLine},
                                                 {"MultiLineNewline", F::LineType::MultiLineNewline}})},
             {"readOnly", &F::readOnly},
             {"caretBlinkRate", &F::caretBlinkRate},
             {"text", S::String([](F& c, const std::string& v) { c.SetTextWithoutNotify(v); }).Late()}});
    }

    b.Add<HorizontalLayoutGroup>("HorizontalLayoutGroup",
                                 HorizontalOrVerticalSettings<HorizontalLayoutGroup>());
    b.Add<VerticalLayoutGroup>("VerticalLayoutGroup", HorizontalOrVerticalSettings<VerticalLayoutGroup>());

    {
        using G = GridLayoutGroup;
        using S = TemplateSetting<G>;
        // Starts from the shared "padding" and "childAlignment" and adds its own "spacing", which
        // is why "spacing" is not in LayoutGroupSettings: listed in both, it would count as given
        // twice. "constraintCount" is raised to at least 1, so 0 and -3 both become 1.
        Settings<G> grid = LayoutGroupSettings<G>();
        Settings<G> own = {
            {"cellSize", &G::cellSize},
            {"spacing", &G::spacing},
            {"startCorner", S::Enum(&G::startCorner, {{"UpperLeft", G::Corner::UpperLeft},
                                                      {"UpperRight", G::Corner::UpperRight},
                                                      {"LowerLeft", G::Corner::LowerLeft},
                                                      {"LowerRight", G::Corner::LowerRight}})},
            {"startAxis",
             S::Enum(&G::startAxis, {{"Horizontal", G::Axis::Horizontal}, {"Vertical", G::Axis::Vertical}})},
            {"constraint", S::Enum(&G::constraint, {{"Flexible", G::Constraint::Flexible},
                                                    {"FixedColumnCount", G::Constraint::FixedColumnCount},
                                                    {"FixedRowCount", G::Constraint::FixedRowCount}})},
            {"constraintCount", S::Int([](G& c, const int& v) { c.constraintCount = v < 1 ? 1 : v; })}};
        grid.insert(grid.end(), own.begin(), own.end());
        b.Add<G>("GridLayoutGroup", std::move(grid));
    }

    b.Add<LayoutElement>("LayoutElement", {{"ignoreLayout", &LayoutElement::ignoreLayout},
                                           {"minWidth", &LayoutElement::minWidth},
                                           {"minHeight", &LayoutElement::minHeight},
                                           {"preferredWidth", &LayoutElement::preferredWidth},
                                           {"preferredHeight", &LayoutElement::preferredHeight},
                                           {"flexibleWidth", &LayoutElement::flexibleWidth},
                                           {"flexibleHeight", &LayoutElement::flexibleHeight}});

    {
        using F = ContentSizeFitter::FitMode;
        using S = TemplateSetting<ContentSizeFitter>;
        // Both settings take their own copy of this list, so it may go out of scope while the
        // parsers live on.
        const std::vector<std::pair<std::string, F>> modes = {{"Unconstrained", F::Unconstrained},
                                                              {"MinSize", F::MinSize},
                                                              {"PreferredSize", F::PreferredSize}};
        b.Add<ContentSizeFitter>("ContentSizeFitter",
                                 {{"horizontalFit", S::Enum(&ContentSizeFitter::horizontalFit, modes)},
                                  {"verticalFit", S::Enum(&ContentSizeFitter::verticalFit, modes)}});
    }
    // The move is needed because `defs` is a member of a local, not a local itself; a plain return
    // would copy the whole map.
    return std::move(b.defs);
}

// The one map behind ComponentDefs, IsKnown and Register. It is built on first use and stays
// writable so that Register can add to it; a map keeps references to its other entries valid when
// one is added.
std::map<std::string, ComponentDef, std::less<>>& Defs() {
    static auto defs = BuildDefs();
    return defs;
}
} // namespace

const ComponentDef& RectDef() {
    static const ComponentDef def = [] {
        ComponentDef d;
        // Returns the transform the node already has instead of adding a component, so applying
        // "rect" twice to a node works on the same object.
        d.add = [](GameObject& go) -> Component* { return &go.transform(); };
        TemplateRegistry::Parsers_ own;
        AddAll(own, RectSettings());
        std::string why;
        // Base::Component adds no inherited settings, so "enabled" is not accepted in a rect. The
        // result is kept apart from Defs() and does not become a component type name.
        if (!TemplateRegistry::Define(d, TemplateRegistry::Base::Component, own, why))
            Log::Error("TemplateRegistry: rect settings: " + why);
        return d;
    }();
    return def;
}

// Works in three stages: the inner parser checks the value at once, the outer step runs with the
// normal settings but only queues work, and the queued step applies the value. Errors in the value
// are thus still found at parse time.
SettingParser TemplateRefs::Late(SettingParser inner) {
    return {[parse = std::move(inner.parse)](const nlohmann::json& j, const std::string& name,
                                             std::string& error) -> Template::Step {
        Template::Step step = parse(j, name, error);
        // An empty step means the value was refused. Wrapping it would return a step that looks
        // valid, and the error would be missed.
        if (!step) return nullptr;
        return [step](Component& c, InstantiateContext& ctx) {
            // The component may be gone by the time the queue runs. Get() then gives null and the
            // step is skipped; a plain pointer would dangle.
            Handle<Component> self(&c);
            // The node's path lives in the template, so it outlasts the deferred step.
            const std::string* node = &ctx.nodePath();
            ctx.DeferLate([step, self, node](InstantiateContext& ctx) {
                if (auto* comp = self.Get()) {
                    // By now the context has moved on to other nodes. Setting the path again makes
                    // an error raised inside the step name the node it belongs to.
                    ctx.SetNode(*node);
                    step(*comp, ctx);
                }
            });
        };
    }};
}

// A read-only view of the live map, so types registered later show up through a reference taken
// earlier.
const std::map<std::string, ComponentDef, std::less<>>& ComponentDefs() {
    return Defs();
}

// The map's std::less<> comparator lets find take the string_view directly, without building a
// std::string.
bool TemplateRegistry::IsKnown(std::string_view typeName) {
    return Defs().find(typeName) != Defs().end();
}

// Base settings go in first and own ones second, so an own setting wins. `def` is filled as the
// checks go along: after false it may hold part of the settings, and a caller that must not keep
// those has to throw it away.
bool TemplateRegistry::Define(ComponentDef& def, Base base, const Parsers_& own, std::string& why) {
    Parsers_ all;
    switch (base) {
    case Base::Component:
        break;
    case Base::Behaviour:
        AddAll(all, BehaviourSettings());
        break;
    case Base::Graphic:
        AddAll(all, BehaviourSettings());
        AddAll(all, GraphicSettings());
        break;
    // A Selectable is not a Graphic here: it gets "enabled" and the selectable settings but not
    // "color" or "raycastTarget".
    case Base::Selectable:
        AddAll(all, BehaviourSettings());
        AddAll(all, SelectableSettings());
        break;
    }
    for (auto& [name, parser] : all)
        def.settings.insert_or_assign(name, parser);
    // Tracks own names only. A Graphic with its own "color" replaces the base one, while "color"
    // listed twice in `own` is refused.
    std::set<std::string, std::less<>> seen;
    for (const auto& [name, parser] : own) {
        // The comma operator sets `why` and then returns false, as in the three checks that
        // follow.
        if (name.empty()) return why = "a setting has an empty name", false;
        if (name == "type") return why = "\"type\" names the component and cannot be a setting", false;
        if (!seen.insert(name).second) return why = "setting \"" + name + "\" is given twice", false;
        if (!parser.parse) return why = "setting \"" + name + "\" has no parser", false;
        def.settings.insert_or_assign(name, parser);
    }
    return true;
}

bool TemplateRegistry::Register(const std::string& typeName, std::type_index type,
                                std::function<Component*(GameObject&)> add, Base base, Parsers_ settings) {
    // The C++ type behind each name registered from outside the platform (built-in names are not here).
    static std::map<std::string, std::type_index, std::less<>> registered;
    // Logs the reason and gives false, so every refusal below is a single return.
    auto refuse = [&](const std::string& why) {
        Log::Error("TemplateRegistry: cannot register component \"" + typeName + "\": " + why);
        return false;
    };
    if (typeName.empty()) return refuse("the type name is empty");
    const auto previous = registered.find(typeName);
    // A known name passes only if it was registered here with the same C++ type. "Button" is in
    // Defs() but not in `registered`, so it is refused, and the end() test also guards the read of
    // previous->second.
    if (IsKnown(typeName) && (previous == registered.end() || previous->second != type))
        return refuse("a component of that name is already registered");
    // Built in a local, so a refusal by Define leaves the existing definition as it was.
    ComponentDef def;
    def.add = std::move(add);
    std::string why;
    if (!Define(def, base, settings, why)) return refuse(why);
    // Replaces the whole definition and does not merge: settings left out of a second registration
    // are gone. Both maps are updated together, after the last check, so a name in `registered` is
    // also in Defs().
    Defs().insert_or_assign(typeName, std::move(def));
    registered.insert_or_assign(typeName, type);
    return true;
}
