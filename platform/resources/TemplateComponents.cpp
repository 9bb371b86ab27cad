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
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <typeindex>

namespace {
void DefineRect(ComponentDef& def) {
    def.add = [](GameObject& go) -> Component* { return &go.transform(); };
    DefBuilder<RectTransform>(def)
        .Vec2("anchorMin", [](RectTransform& r, const Vector2& v) { r.anchorMin = v; })
        .Vec2("anchorMax", [](RectTransform& r, const Vector2& v) { r.anchorMax = v; })
        .Vec2("pivot", [](RectTransform& r, const Vector2& v) { r.pivot = v; })
        .Vec2("anchoredPosition", [](RectTransform& r, const Vector2& v) { r.anchoredPosition = v; })
        .Vec2("sizeDelta", [](RectTransform& r, const Vector2& v) { r.sizeDelta = v; })
        .Vec2("offsetMin", [](RectTransform& r, const Vector2& v) { r.SetOffsetMin(v); })
        .Vec2("offsetMax", [](RectTransform& r, const Vector2& v) { r.SetOffsetMax(v); })
        .Float("rotation", [](RectTransform& r, const float& v) { r.SetRotation(v); })
        .Vec2("scale", [](RectTransform& r, const Vector2& v) { r.localScale = v; })
        .Bool("stretch", [](RectTransform& r, const bool& v) {
            if (v) r.SetStretch();
        });
}

template <class T>
ComponentDef& Add(std::map<std::string, ComponentDef, std::less<>>& defs, const char* name) {
    ComponentDef& def = defs[name];
    def.add = [](GameObject& go) -> Component* { return go.AddComponent<T>(); };
    return def;
}

const std::vector<std::pair<const char*, TextAnchor>> kAnchors = {
    {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
    {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
    {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
    {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
    {"LowerRight", TextAnchor::LowerRight}};

bool ReadPadding(const nlohmann::json& j, RectOffset& out, std::string& error) {
    if (j.is_array() && j.size() == 4 &&
        std::all_of(j.begin(), j.end(), [](auto& e) { return e.is_number_integer(); })) {
        out = {j[0].get<int>(), j[1].get<int>(), j[2].get<int>(), j[3].get<int>()};
        return true;
    }
    error = "expected [left, right, top, bottom] whole numbers";
    return false;
}

bool ReadColorBlock(const nlohmann::json& j, ColorBlock& out, std::string& error) {
    if (!j.is_object()) {
        error = "expected an object of colours";
        return false;
    }
    out = ColorBlock{};
    for (auto& [key, value] : j.items()) {
        Color* c = key == "normalColor"        ? &out.normalColor
                   : key == "highlightedColor" ? &out.highlightedColor
                   : key == "pressedColor"     ? &out.pressedColor
                   : key == "selectedColor"    ? &out.selectedColor
                   : key == "disabledColor"    ? &out.disabledColor
                                               : nullptr;
        std::string inner;
        if (c) {
            if (!TemplateValues::ColorValue(value, *c, inner)) {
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
            error = "unknown colour setting \"" + key + "\"";
            return false;
        }
    }
    return true;
}

// Settings every Behaviour has.
template <class C> DefBuilder<C> Behaviour_(ComponentDef& def) {
    DefBuilder<C> b(def);
    b.Bool("enabled", [](C& c, const bool& v) { c.SetEnabled(v); });
    return b;
}

template <class C> DefBuilder<C> Graphic_(ComponentDef& def) {
    auto b = Behaviour_<C>(def);
    b.ColorSetting("color", &C::color)
        .Bool("raycastTarget", &C::raycastTarget)
        .MaterialRef("material", [](C& c, std::shared_ptr<Material> m) { c.material = std::move(m); });
    return b;
}

template <class C> DefBuilder<C> Selectable_(ComponentDef& def) {
    auto b = Behaviour_<C>(def);
    b.Bool("interactable", [](C& c, const bool& v) { c.SetInteractable(v); })
        .template Enum<Selectable::Transition>(
            "transition",
            {{"None", Selectable::Transition::None}, {"ColorTint", Selectable::Transition::ColorTint}},
            &C::transition)
        .template Value<ColorBlock>("colors", ReadColorBlock, [](C& c, const ColorBlock& v) { c.colors = v; })
        .template Ref<Graphic>("targetGraphic", [](C& c, Graphic* g) { c.targetGraphic = g; });
    return b;
}

// A setting applied after every other setting and reference of the tree (values that depend on a
// range, a sprite or a referenced object).
template <class C, class V, class Read>
void Late(ComponentDef& def, const char* name, Read read, std::function<void(C&, const V&)> set) {
    def.settings[name].parse = [read, set](const nlohmann::json& j, std::string& error) -> Template::Step {
        V value{};
        if (!read(j, value, error)) return nullptr;
        return [set, value](Component& c, InstantiateContext& ctx) {
            Handle<Component> self(&c);
            ctx.DeferLate([set, value, self](InstantiateContext&) {
                if (auto* comp = self.Get()) set(static_cast<C&>(*comp), value);
            });
        };
    };
}

template <class C> void LayoutGroup_(DefBuilder<C>& b) {
    b.template Value<RectOffset>("padding", ReadPadding, [](C& c, const RectOffset& v) {
         c.padding = v;
     }).template Enum<TextAnchor>("childAlignment", kAnchors, &C::childAlignment);
}

template <class C> void HorizontalOrVertical(ComponentDef& def) {
    auto b = Behaviour_<C>(def);
    LayoutGroup_(b);
    b.Float("spacing", &C::spacing)
        .Bool("childForceExpandWidth", &C::childForceExpandWidth)
        .Bool("childForceExpandHeight", &C::childForceExpandHeight)
        .Bool("childControlWidth", &C::childControlWidth)
        .Bool("childControlHeight", &C::childControlHeight)
        .Bool("reverseArrangement", &C::reverseArrangement);
}

std::map<std::string, ComponentDef, std::less<>> BuildDefs() {
    std::map<std::string, ComponentDef, std::less<>> defs;

    Behaviour_<Canvas>(Add<Canvas>(defs, "Canvas"))
        .Int("sortingOrder", &Canvas::sortingOrder)
        .Bool("overrideSorting", &Canvas::overrideSorting);

    Behaviour_<CanvasScaler>(Add<CanvasScaler>(defs, "CanvasScaler"))
        .Enum<CanvasScaler::ScaleMode>(
            "uiScaleMode",
            {{"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
             {"ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize}},
            &CanvasScaler::uiScaleMode)
        .Vec2("referenceResolution", &CanvasScaler::referenceResolution)
        .Float("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Float("scaleFactor", &CanvasScaler::scaleFactor);

    Behaviour_<CanvasGroup>(Add<CanvasGroup>(defs, "CanvasGroup"))
        .Float("alpha", &CanvasGroup::alpha)
        .Bool("interactable", &CanvasGroup::interactable)
        .Bool("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Bool("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);

    {
        // The image type is "imageType": "type" names the component.
        ComponentDef& def = Add<Image>(defs, "Image");
        Graphic_<Image>(def)
            .SpriteRef("sprite", [](Image& c, std::shared_ptr<Sprite> s) { c.sprite = std::move(s); })
            .Enum<Image::Type>(
                "imageType", {{"Simple", Image::Type::Simple}, {"Filled", Image::Type::Filled}}, &Image::type)
            .Enum<Image::FillMethod>("fillMethod",
                                     {{"Horizontal", Image::FillMethod::Horizontal},
                                      {"Vertical", Image::FillMethod::Vertical},
                                      {"Radial90", Image::FillMethod::Radial90},
                                      {"Radial180", Image::FillMethod::Radial180},
                                      {"Radial360", Image::FillMethod::Radial360}},
                                     &Image::fillMethod)
            .Int("fillOrigin", &Image::fillOrigin)
            .Bool("fillClockwise", &Image::fillClockwise)
            .Float("fillAmount", &Image::fillAmount)
            .Bool("preserveAspect", &Image::preserveAspect)
            .Float("alphaHitTestMinimumThreshold", &Image::alphaHitTestMinimumThreshold);
        Late<Image, bool>(def, "nativeSize", TemplateValues::Bool, [](Image& c, const bool& v) {
            if (v) c.SetNativeSize();
        });
    }

    {
        ComponentDef& def = Add<RawImage>(defs, "RawImage");
        Graphic_<RawImage>(def)
            .TextureRef("texture",
                        [](RawImage& c, std::shared_ptr<Texture2D> t) { c.texture = std::move(t); })
            .Vec4("uvRect", [](RawImage& c, const Vector4& v) {
                c.uvRect = {v.x, v.y, v.z, v.w};
            });
        Late<RawImage, bool>(def, "nativeSize", TemplateValues::Bool, [](RawImage& c, const bool& v) {
            if (v) c.SetNativeSize();
        });
    }

    Graphic_<Text>(Add<Text>(defs, "Text"))
        .String("text", &Text::text)
        .Int("fontSize", &Text::fontSize)
        .Enum<FontStyle>("fontStyle",
                         {{"Normal", FontStyle::Normal},
                          {"Bold", FontStyle::Bold},
                          {"Italic", FontStyle::Italic},
                          {"BoldAndItalic", FontStyle::BoldAndItalic}},
                         &Text::fontStyle)
        .Enum<TextAnchor>("alignment", kAnchors, &Text::alignment)
        .Enum<HorizontalWrapMode>(
            "horizontalOverflow",
            {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}},
            &Text::horizontalOverflow)
        .Enum<VerticalWrapMode>(
            "verticalOverflow",
            {{"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}},
            &Text::verticalOverflow)
        .Float("lineSpacing", &Text::lineSpacing);

    Behaviour_<Mask>(Add<Mask>(defs, "Mask")).Bool("showMaskGraphic", &Mask::showMaskGraphic);

    Selectable_<Button>(Add<Button>(defs, "Button"));

    {
        ComponentDef& def = Add<Toggle>(defs, "Toggle");
        Selectable_<Toggle>(def)
            .Ref<Graphic>("graphic", [](Toggle& c, Graphic* g) { c.graphic = g; })
            .Ref<ToggleGroup>("group", [](Toggle& c, ToggleGroup* g) { c.SetGroup(g); });
        Late<Toggle, bool>(def, "isOn", TemplateValues::Bool,
                           [](Toggle& c, const bool& v) { c.SetIsOnWithoutNotify(v); });
    }

    Behaviour_<ToggleGroup>(Add<ToggleGroup>(defs, "ToggleGroup"))
        .Bool("allowSwitchOff", &ToggleGroup::allowSwitchOff);

    {
        ComponentDef& def = Add<Slider>(defs, "Slider");
        // The range is applied late too, before the value, so the value is clamped to the final range.
        Selectable_<Slider>(def)
            .Ref<RectTransform>("fillRect", [](Slider& c, RectTransform* r) { c.fillRect = r; })
            .Ref<RectTransform>("handleRect", [](Slider& c, RectTransform* r) { c.handleRect = r; })
            .Enum<Slider::Direction>("direction",
                                     {{"LeftToRight", Slider::Direction::LeftToRight},
                                      {"RightToLeft", Slider::Direction::RightToLeft},
                                      {"BottomToTop", Slider::Direction::BottomToTop},
                                      {"TopToBottom", Slider::Direction::TopToBottom}},
                                     &Slider::direction)
            .Bool("wholeNumbers", [](Slider& c, const bool& v) { c.SetWholeNumbers(v); });
        def.settings["range"].parse = [](const nlohmann::json& j, std::string& error) -> Template::Step {
            Vector2 range;
            if (!TemplateValues::Vec2(j, range, error)) return nullptr;
            if (range.y < range.x) {
                error = "range [min, max] needs min <= max";
                return nullptr;
            }
            return [range](Component& c, InstantiateContext&) {
                auto& s = static_cast<Slider&>(c);
                s.SetMinValue(range.x);
                s.SetMaxValue(range.y);
            };
        };
        Late<Slider, float>(def, "value", TemplateValues::Float, [](Slider& c, const float& v) {
            c.SetValueWithoutNotify(v);
            c.UpdateVisuals();
        });
    }

    Behaviour_<ScrollRect>(Add<ScrollRect>(defs, "ScrollRect"))
        .Ref<RectTransform>("content", [](ScrollRect& c, RectTransform* r) { c.content = r; })
        .Ref<RectTransform>("viewport", [](ScrollRect& c, RectTransform* r) { c.viewport = r; })
        .Bool("horizontal", &ScrollRect::horizontal)
        .Bool("vertical", &ScrollRect::vertical)
        .Enum<ScrollRect::MovementType>("movementType",
                                        {{"Unrestricted", ScrollRect::MovementType::Unrestricted},
                                         {"Elastic", ScrollRect::MovementType::Elastic},
                                         {"Clamped", ScrollRect::MovementType::Clamped}},
                                        &ScrollRect::movementType)
        .Float("elasticity", &ScrollRect::elasticity)
        .Bool("inertia", &ScrollRect::inertia)
        .Float("decelerationRate", &ScrollRect::decelerationRate)
        .Float("scrollSensitivity", &ScrollRect::scrollSensitivity);

    {
        ComponentDef& def = Add<InputField>(defs, "InputField");
        Selectable_<InputField>(def)
            .Ref<Text>("textComponent", [](InputField& c, Text* t) { c.textComponent = t; })
            .Ref<Graphic>("placeholder", [](InputField& c, Graphic* g) { c.placeholder = g; })
            .Int("characterLimit", [](InputField& c, const int& v) { c.characterLimit = v < 0 ? 0 : v; })
            .Enum<InputField::ContentType>("contentType",
                                           {{"Standard", InputField::ContentType::Standard},
                                            {"IntegerNumber", InputField::ContentType::IntegerNumber},
                                            {"DecimalNumber", InputField::ContentType::DecimalNumber},
                                            {"Alphanumeric", InputField::ContentType::Alphanumeric}},
                                           &InputField::contentType)
            .Enum<InputField::LineType>("lineType",
                                        {{"SingleLine", InputField::LineType::SingleLine},
                                         {"MultiLineNewline", InputField::LineType::MultiLineNewline}},
                                        &InputField::lineType)
            .Bool("readOnly", &InputField::readOnly)
            .Float("caretBlinkRate", &InputField::caretBlinkRate);
        Late<InputField, std::string>(def, "text", TemplateValues::String,
                                      [](InputField& c, const std::string& v) { c.SetTextWithoutNotify(v); });
    }

    HorizontalOrVertical<HorizontalLayoutGroup>(Add<HorizontalLayoutGroup>(defs, "HorizontalLayoutGroup"));
    HorizontalOrVertical<VerticalLayoutGroup>(Add<VerticalLayoutGroup>(defs, "VerticalLayoutGroup"));

    {
        auto b = Behaviour_<GridLayoutGroup>(Add<GridLayoutGroup>(defs, "GridLayoutGroup"));
        LayoutGroup_(b);
        using G = GridLayoutGroup;
        b.Vec2("cellSize", &G::cellSize)
            .Vec2("spacing", &G::spacing)
            .Enum<G::Corner>("startCorner",
                             {{"UpperLeft", G::Corner::UpperLeft},
                              {"UpperRight", G::Corner::UpperRight},
                              {"LowerLeft", G::Corner::LowerLeft},
                              {"LowerRight", G::Corner::LowerRight}},
                             &G::startCorner)
            .Enum<G::Axis>("startAxis",
                           {{"Horizontal", G::Axis::Horizontal}, {"Vertical", G::Axis::Vertical}},
                           &G::startAxis)
            .Enum<G::Constraint>("constraint",
                                 {{"Flexible", G::Constraint::Flexible},
                                  {"FixedColumnCount", G::Constraint::FixedColumnCount},
                                  {"FixedRowCount", G::Constraint::FixedRowCount}},
                                 &G::constraint)
            .Int("constraintCount", [](G& c, const int& v) { c.constraintCount = v < 1 ? 1 : v; });
    }

    Behaviour_<LayoutElement>(Add<LayoutElement>(defs, "LayoutElement"))
        .Bool("ignoreLayout", &LayoutElement::ignoreLayout)
        .Float("minWidth", &LayoutElement::minWidth)
        .Float("minHeight", &LayoutElement::minHeight)
        .Float("preferredWidth", &LayoutElement::preferredWidth)
        .Float("preferredHeight", &LayoutElement::preferredHeight)
        .Float("flexibleWidth", &LayoutElement::flexibleWidth)
        .Float("flexibleHeight", &LayoutElement::flexibleHeight);

    {
        using F = ContentSizeFitter::FitMode;
        const std::vector<std::pair<const char*, F>> modes = {{"Unconstrained", F::Unconstrained},
                                                              {"MinSize", F::MinSize},
                                                              {"PreferredSize", F::PreferredSize}};
        Behaviour_<ContentSizeFitter>(Add<ContentSizeFitter>(defs, "ContentSizeFitter"))
            .Enum<F>("horizontalFit", modes, &ContentSizeFitter::horizontalFit)
            .Enum<F>("verticalFit", modes, &ContentSizeFitter::verticalFit);
    }
    return defs;
}
} // namespace

const ComponentDef& RectDef() {
    static const ComponentDef def = [] {
        ComponentDef d;
        DefineRect(d);
        return d;
    }();
    return def;
}

namespace {
std::map<std::string, ComponentDef, std::less<>>& Defs() {
    static auto defs = BuildDefs();
    return defs;
}

// Wraps a setting so that it runs after every other setting and reference of the tree.
SettingParser MakeLate(SettingParser inner) {
    return {[parse = std::move(inner.parse)](const nlohmann::json& j, std::string& error) -> Template::Step {
        Template::Step step = parse(j, error);
        if (!step) return nullptr;
        return [step](Component& c, InstantiateContext& ctx) {
            Handle<Component> self(&c);
            ctx.DeferLate([step, self](InstantiateContext& ctx) {
                if (auto* comp = self.Get()) step(*comp, ctx);
            });
        };
    }};
}
} // namespace

const std::map<std::string, ComponentDef, std::less<>>& ComponentDefs() {
    return Defs();
}

bool TemplateRegistry::IsKnown(std::string_view typeName) {
    return Defs().find(typeName) != Defs().end();
}

bool TemplateRegistry::Register(const std::string& typeName, std::type_index type,
                                std::function<Component*(GameObject&)> add, Base base,
                                std::vector<Own> settings) {
    // The C++ type behind each name registered from outside the platform (built-in names are not here).
    static std::map<std::string, std::type_index, std::less<>> registered;
    auto refuse = [&](const std::string& why) {
        Log::Error("TemplateRegistry: cannot register component \"" + typeName + "\": " + why);
        return false;
    };
    if (typeName.empty()) return refuse("the type name is empty");
    const auto previous = registered.find(typeName);
    if (IsKnown(typeName) && (previous == registered.end() || previous->second != type))
        return refuse("a component of that name is already registered");
    ComponentDef def;
    def.add = std::move(add);
    switch (base) {
    case Base::Component:
        break;
    case Base::Behaviour:
        Behaviour_<Behaviour>(def);
        break;
    case Base::Graphic:
        Graphic_<Graphic>(def);
        break;
    case Base::Selectable:
        Selectable_<Selectable>(def);
        break;
    }
    std::set<std::string, std::less<>> seen;
    for (const Own& own : settings) {
        if (own.name.empty()) return refuse("a setting has an empty name");
        if (own.name == "type") return refuse("\"type\" names the component and cannot be a setting");
        if (!seen.insert(own.name).second) return refuse("setting \"" + own.name + "\" is given twice");
        if (!own.install) return refuse("setting \"" + own.name + "\" has no parser");
        def.settings.erase(own.name);
        own.install(def, own.name);
        auto it = def.settings.find(own.name);
        if (it == def.settings.end() || !it->second.parse)
            return refuse("setting \"" + own.name + "\" has no parser");
        if (own.late) it->second = MakeLate(std::move(it->second));
    }
    Defs().insert_or_assign(typeName, std::move(def));
    registered.insert_or_assign(typeName, type);
    return true;
}
