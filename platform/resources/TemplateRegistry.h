#pragma once
// The component types a template may name and, per type, its settings (name -> parser). A parser checks
// a JSON value and turns it into a step that applies it to a fresh component. Every setting, of the
// platform's own types (TemplateComponents.cpp) and of those registered from outside the platform
// (TemplateRegistry::RegisterComponent, at the end of this header), is described one way, as a
// TemplateSetting, so adding a setting is one line and an unknown setting is a clear error.
#include "platform/core/AnimationCurve.h"
#include "platform/core/Math.h"
#include "platform/resources/Template.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Selectable.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

class GameObject;
struct Material;
struct Sprite;
class Texture2D;

namespace TemplateValues {
// Each returns false (with a short reason in `error`) when the value has the wrong shape.
bool Float(const nlohmann::json& v, float& out, std::string& error);
bool Int(const nlohmann::json& v, int& out, std::string& error);
bool Bool(const nlohmann::json& v, bool& out, std::string& error);
bool String(const nlohmann::json& v, std::string& out, std::string& error);
// A string, or null (giving "").
bool OptionalString(const nlohmann::json& v, std::string& out, std::string& error);
bool Vec2(const nlohmann::json& v, Vector2& out, std::string& error);
bool Vec4(const nlohmann::json& v, Vector4& out, std::string& error);
// A colour text (platform/core/ColorText.h): "RRGGBBAA", "RRGGBB", "RGBA" or "RGB", optional '#'.
bool ColorValue(const nlohmann::json& v, Color& out, std::string& error);
bool FloatList(const nlohmann::json& v, std::vector<float>& out, std::string& error);
// A list of key frames [{"time": t, "value": v, "inTangent": a, "outTangent": b}, ...] in time order
// (tangents default to 0).
bool Curve(const nlohmann::json& v, AnimationCurve& out, std::string& error);
// A list of sprite references ("" or null entries for none).
bool SpriteRefList(const nlohmann::json& v, std::vector<std::string>& out, std::string& error);
// A resource path of a template ("Prefabs/Cell"), or "" / null for none; refused when it leaves the
// resources folder.
bool TemplatePath(const nlohmann::json& v, std::string& out, std::string& error);
// A material described by an object {"shader": NAME, properties...}: "UI/Grey" (also "UI/Gray" and
// "UI/Default-Grey"); "Custom/HSVRangeShader" with "_HSVAAdjust": [x, y, z, w] (0s when left out); or
// "Custom/ColorAdjust" with the numbers "_Saturation", "_Contrast" and "_Brightness" (1 when left out).
// A key that is not "shader" or one of these properties is refused. Gives a new material, or none
// (with the reason in `error`).
bool MaterialObject(const nlohmann::json& v, std::shared_ptr<::Material>& out, std::string& error);
// A string that is one of `names` (pairs of name and value); the error lists the names.
template <class Names, class E>
bool OneOf(const nlohmann::json& v, const Names& names, E& out, std::string& error) {
    std::string s;
    if (!String(v, s, error)) return false;
    for (auto& [name, value] : names)
        if (s == name) {
            out = value;
            return true;
        }
    error = "\"" + s + "\" is not one of";
    for (auto& [name, value] : names)
        error += std::string(" ") + name;
    return false;
}
} // namespace TemplateValues

// Checks a setting's JSON value and turns it into a step; `name` is the setting's name, for messages.
// Returns nullptr, with a short reason in `error`, when the value has the wrong shape.
struct SettingParser {
    std::function<Template::Step(const nlohmann::json&, const std::string& name, std::string& error)> parse;
};

struct ComponentDef {
    std::function<Component*(GameObject&)> add;
    std::map<std::string, SettingParser, std::less<>> settings;
};

// The definitions of every known component type (built once, on first use).
const std::map<std::string, ComponentDef, std::less<>>& ComponentDefs();
// The node rectangle's settings ("rect" in a node).
const ComponentDef& RectDef();

namespace TemplateRefs {
std::shared_ptr<Sprite> Sprite(const std::string& reference);
std::shared_ptr<Material> Material(const std::string& path);
std::shared_ptr<Texture2D> Texture(const std::string& path);
std::shared_ptr<const ::Template> TemplateAt(const std::string& path);
// A material setting: a resource path (shared material) or an inline object (a new material per
// instance). Returns an empty function with `error` set when the value is neither.
std::function<std::shared_ptr<::Material>()> MaterialSource(const nlohmann::json& v, std::string& error);
// The resource path a material setting names ("" for null, "" or an inline material).
std::string MaterialPath(const nlohmann::json& v);
// Wraps a setting so that it runs after every other setting and reference of the tree.
SettingParser Late(SettingParser inner);
} // namespace TemplateRefs

// One setting of a component type C: how a template value is read and checked (a number, a whole
// number, a colour, an enum name, a sprite...) and how it is applied to a fresh component. The platform's
// own component types and those registered from outside it are described the same way, as a list of
// (name, setting) pairs:
//
//   {"fontSize", &Text::fontSize}                                            a public field
//   {"interactable", S::Bool([](Button& b, const bool& v) { b.SetInteractable(v); })}   a setter
//   {"group", S::Ref<ToggleGroup>([](Toggle& t, ToggleGroup* g) { t.SetGroup(g); })}    a reference
//
// (with S = TemplateSetting<C>). A value of the wrong shape is an error naming the file and the node.
template <class C> class TemplateSetting {
public:
    template <class V> using Setter = std::function<void(C&, const V&)>;

    // A public field of one of the value types: float, int, bool, std::string, Vector2, Vector4, Color,
    // AnimationCurve, std::vector<std::shared_ptr<Sprite>> (a sprite list) or
    // std::shared_ptr<const Template> (a template reference). (Enumerations take their names: use Enum.)
    // (A field of a base class of C is taken too.)
    template <class V, class B>
    requires std::is_base_of_v<B, C> TemplateSetting(V B::*field)
        : TemplateSetting(FieldSetting(static_cast<V C::*>(field))) {}

    static TemplateSetting Float(Setter<float> set) {
        return Value<float>(TemplateValues::Float, std::move(set));
    }
    static TemplateSetting Int(Setter<int> set) { return Value<int>(TemplateValues::Int, std::move(set)); }
    static TemplateSetting Bool(Setter<bool> set) {
        return Value<bool>(TemplateValues::Bool, std::move(set));
    }
    static TemplateSetting String(Setter<std::string> set) {
        return Value<std::string>(TemplateValues::String, std::move(set));
    }
    static TemplateSetting Vec2(Setter<Vector2> set) {
        return Value<Vector2>(TemplateValues::Vec2, std::move(set));
    }
    static TemplateSetting Vec4(Setter<Vector4> set) {
        return Value<Vector4>(TemplateValues::Vec4, std::move(set));
    }
    static TemplateSetting ColorValue(Setter<Color> set) {
        return Value<Color>(TemplateValues::ColorValue, std::move(set));
    }
    // Key frames of an AnimationCurve.
    static TemplateSetting Curve(Setter<AnimationCurve> set) {
        return Value<AnimationCurve>(TemplateValues::Curve, std::move(set));
    }
    // One of a fixed set of names, e.g. {{"Horizontal", Mode::Horizontal}, {"Vertical", Mode::Vertical}}.
    template <class E>
    static TemplateSetting Enum(std::vector<std::pair<std::string, E>> names, Setter<E> set) {
        auto read = [names = std::move(names)](const nlohmann::json& j, E& out, std::string& error) {
            return TemplateValues::OneOf(j, names, out, error);
        };
        return Value<E>(std::move(read), std::move(set));
    }
    template <class E, class B>
    requires std::is_base_of_v<B, C>
    static TemplateSetting Enum(E B::*field, std::vector<std::pair<std::string, E>> names) {
        return Enum<E>(std::move(names), Assign(static_cast<E C::*>(field)));
    }
    // A value of a shape of its own: `read(json, V&, std::string& error)` checks and converts it (false,
    // with a short reason in `error`, when it has the wrong shape) and `set` applies it.
    template <class V, class Read> static TemplateSetting Value(Read read, Setter<V> set) {
        return TemplateSetting(SettingParser{
            [read, set](const nlohmann::json& j, const std::string&, std::string& error) -> Template::Step {
                V value{};
                if (!read(j, value, error)) return nullptr;
                return [set, value](Component& c, InstantiateContext&) { set(static_cast<C&>(c), value); };
            }});
    }
    // A sprite reference "Group/Name" or "item/Name", resolved when the template is instantiated; a
    // missing sprite is logged and leaves the picture empty. "" or null means no sprite.
    static TemplateSetting Sprite(std::function<void(C&, std::shared_ptr<::Sprite>)> set);
    // A material resource path ("Mat/UIGray"), or an inline object {"shader": ..., "_HSVAAdjust": [...]}
    // that gives each instance its own material.
    static TemplateSetting Material(std::function<void(C&, std::shared_ptr<::Material>)> set);
    // A list of sprite references, each as for Sprite; a missing one is logged (naming its place in the
    // list) and left empty, so the others keep their indices.
    static TemplateSetting SpriteList(std::function<void(C&, std::vector<std::shared_ptr<::Sprite>>)> set);
    // Another template, by resource path ("Prefabs/Cell"; "" or null: none), loaded when this one is
    // instantiated (so templates may name each other); a missing or malformed one is logged naming
    // this template's file and node, and gives nullptr.
    static TemplateSetting TemplateRef(std::function<void(C&, std::shared_ptr<const Template>)> set);
    // A PNG below the resources folder, without its extension ("Textures/x" = Resources/Textures/x.png).
    static TemplateSetting Texture(std::function<void(C&, std::shared_ptr<Texture2D>)> set);
    // A node path from the template's root; T is GameObject or a component type found on that node.
    // References are set once the whole tree exists.
    template <class T> static TemplateSetting Ref(std::function<void(C&, T*)> set);

    // The same setting applied after every other setting and reference of the tree (for values that need
    // them in place first, as the built-in "isOn" and "value" are).
    TemplateSetting Late() const { return TemplateSetting(TemplateRefs::Late(parser_)); }

    const SettingParser& parser() const { return parser_; }

private:
    explicit TemplateSetting(SettingParser parser) : parser_(std::move(parser)) {}
    template <class V> static Setter<V> Assign(V C::*field) {
        return [field](C& c, const V& v) { c.*field = v; };
    }
    template <class V> static TemplateSetting FieldSetting(V C::*field) {
        if constexpr (std::is_same_v<V, float>)
            return Float(Assign(field));
        else if constexpr (std::is_same_v<V, int>)
            return Int(Assign(field));
        else if constexpr (std::is_same_v<V, bool>)
            return Bool(Assign(field));
        else if constexpr (std::is_same_v<V, std::string>)
            return String(Assign(field));
        else if constexpr (std::is_same_v<V, Vector2>)
            return Vec2(Assign(field));
        else if constexpr (std::is_same_v<V, Vector4>)
            return Vec4(Assign(field));
        else if constexpr (std::is_same_v<V, Color>)
            return ColorValue(Assign(field));
        else if constexpr (std::is_same_v<V, AnimationCurve>)
            return Curve(Assign(field));
        else if constexpr (std::is_same_v<V, std::vector<std::shared_ptr<::Sprite>>>)
            return SpriteList(
                [field](C& c, std::vector<std::shared_ptr<::Sprite>> v) { c.*field = std::move(v); });
        else if constexpr (std::is_same_v<V, std::shared_ptr<const Template>>)
            return TemplateRef([field](C& c, std::shared_ptr<const Template> t) { c.*field = std::move(t); });
        else
            static_assert(!sizeof(V), "a field setting is float, int, bool, std::string, Vector2, Vector4, "
                                      "Color, AnimationCurve, a sprite list or a template; use "
                                      "TemplateSetting::Enum or a setter for other types");
    }

    SettingParser parser_;
};

template <class C>
TemplateSetting<C> TemplateSetting<C>::Material(std::function<void(C&, std::shared_ptr<::Material>)> set) {
    return TemplateSetting(SettingParser{
        [set](const nlohmann::json& j, const std::string& setting, std::string& error) -> Template::Step {
            auto source = TemplateRefs::MaterialSource(j, error);
            if (!source) return nullptr;
            // Only a resource path can fail to load (null and "" mean no material; inline ones always build).
            std::string path = TemplateRefs::MaterialPath(j);
            return [set, source, setting, path](Component& c, InstantiateContext& ctx) {
                auto material = source();
                if (!material && !path.empty())
                    ctx.Error(ctx.nodePath(), setting + ": \"" + path + "\" could not be loaded");
                set(static_cast<C&>(c), std::move(material));
            };
        }});
}

template <class C>
TemplateSetting<C> TemplateSetting<C>::Sprite(std::function<void(C&, std::shared_ptr<::Sprite>)> set) {
    return TemplateSetting(SettingParser{
        [set](const nlohmann::json& j, const std::string& setting, std::string& error) -> Template::Step {
            std::string ref;
            if (!TemplateValues::OptionalString(j, ref, error)) return nullptr;
            return [set, ref, setting](Component& c, InstantiateContext& ctx) {
                std::shared_ptr<::Sprite> sprite;
                if (!ref.empty() && !(sprite = TemplateRefs::Sprite(ref)))
                    ctx.Error(ctx.nodePath(), setting + ": \"" + ref + "\" could not be loaded");
                set(static_cast<C&>(c), std::move(sprite));
            };
        }});
}

template <class C>
TemplateSetting<C>
TemplateSetting<C>::SpriteList(std::function<void(C&, std::vector<std::shared_ptr<::Sprite>>)> set) {
    return TemplateSetting(SettingParser{
        [set](const nlohmann::json& j, const std::string& setting, std::string& error) -> Template::Step {
            std::vector<std::string> refs;
            if (!TemplateValues::SpriteRefList(j, refs, error)) return nullptr;
            return [set, refs, setting](Component& c, InstantiateContext& ctx) {
                std::vector<std::shared_ptr<::Sprite>> sprites(refs.size());
                for (std::size_t i = 0; i < refs.size(); ++i)
                    if (!refs[i].empty() && !(sprites[i] = TemplateRefs::Sprite(refs[i])))
                        ctx.Error(ctx.nodePath(), setting + "[" + std::to_string(i) + "]: \"" + refs[i] +
                                                      "\" could not be loaded");
                set(static_cast<C&>(c), std::move(sprites));
            };
        }});
}

template <class C>
TemplateSetting<C>
TemplateSetting<C>::TemplateRef(std::function<void(C&, std::shared_ptr<const Template>)> set) {
    return TemplateSetting(SettingParser{
        [set](const nlohmann::json& j, const std::string& setting, std::string& error) -> Template::Step {
            std::string path;
            if (!TemplateValues::TemplatePath(j, path, error)) return nullptr;
            return [set, path, setting](Component& c, InstantiateContext& ctx) {
                std::shared_ptr<const Template> other;
                if (!path.empty() && !(other = TemplateRefs::TemplateAt(path)))
                    ctx.Error(ctx.nodePath(), setting + ": template \"" + path + "\" could not be loaded");
                set(static_cast<C&>(c), std::move(other));
            };
        }});
}

template <class C>
TemplateSetting<C> TemplateSetting<C>::Texture(std::function<void(C&, std::shared_ptr<Texture2D>)> set) {
    return TemplateSetting(SettingParser{
        [set](const nlohmann::json& j, const std::string& setting, std::string& error) -> Template::Step {
            std::string ref;
            if (!TemplateValues::OptionalString(j, ref, error)) return nullptr;
            return [set, ref, setting](Component& c, InstantiateContext& ctx) {
                std::shared_ptr<Texture2D> texture;
                if (!ref.empty() && !(texture = TemplateRefs::Texture(ref)))
                    ctx.Error(ctx.nodePath(), setting + ": \"" + ref + "\" could not be loaded");
                set(static_cast<C&>(c), std::move(texture));
            };
        }});
}

template <class C>
template <class T>
TemplateSetting<C> TemplateSetting<C>::Ref(std::function<void(C&, T*)> set) {
    return TemplateSetting(SettingParser{
        [set](const nlohmann::json& j, const std::string& setting, std::string& error) -> Template::Step {
            std::string path;
            if (!TemplateValues::String(j, path, error)) return nullptr;
            return [set, path, setting](Component& c, InstantiateContext& ctx) {
                Handle<Component> self(&c);
                const std::string from = ctx.nodePath();
                ctx.Defer([set, path, setting, self, from](InstantiateContext& ctx) {
                    auto* comp = self.Get();
                    if (!comp) return;
                    GameObject* go = ctx.FindObject(path, from, setting.c_str());
                    if (!go) return;
                    if constexpr (std::is_same_v<T, GameObject>) {
                        set(static_cast<C&>(*comp), go);
                    } else {
                        T* target = go->GetComponent<T>();
                        if (!target) {
                            ctx.Error(from, setting + ": \"" + path + "\" has no such component");
                            return;
                        }
                        set(static_cast<C&>(*comp), target);
                    }
                });
            };
        }});
}

// The registry of component types that templates may name. The platform's own types are built in; code
// above the platform adds its own once, at start-up, before loading the templates that use them:
//
//   TemplateRegistry::RegisterComponent<LanguageText>("LanguageText", {{"langId", &LanguageText::langId}});
//
// A registered type gets the settings of the platform base it derives from ("enabled" for a Behaviour;
// also "color", "raycastTarget" and "material" for a Graphic; also "interactable", "transition",
// "colors" and "targetGraphic" for a Selectable) plus its own (which may replace a base one of the same
// name). Anything else in a template is an error naming the file and the node, as for the built-in
// types. The component must clone itself (Component::Clone, e.g. ZD_COMPONENT_CLONE), so an object built
// from a template can be copied with Instantiate(object, parent). Main thread only.
class TemplateRegistry {
public:
    enum class Base { Component, Behaviour, Graphic, Selectable };

    // Returns false, logging why, when the name is empty or taken (by a built-in type or by another
    // registered type), or when a setting name is empty, "type", or given twice; nothing changes then.
    // Registering the same type under the same name again replaces its settings (a second boot in one
    // process, as tests do, needs no guard).
    template <class T>
    static bool RegisterComponent(const std::string& typeName,
                                  std::vector<std::pair<std::string, TemplateSetting<T>>> settings = {}) {
        static_assert(std::is_base_of_v<Component, T>, "a template component derives from Component");
        static_assert(!std::is_abstract_v<T>, "a template component must be concrete (and implement Clone)");
        static_assert(std::is_default_constructible_v<T>, "a template component needs a default constructor");
        return Register(typeName, typeid(T), Adder<T>(), BaseOf<T>(), Parsers(std::move(settings)));
    }

    // Whether templates may name this component type (built-in or registered).
    static bool IsKnown(std::string_view typeName);

    // The platform base whose settings a component type T takes.
    template <class T> static constexpr Base BaseOf() {
        if constexpr (std::is_base_of_v<::Selectable, T>)
            return Base::Selectable;
        else if constexpr (std::is_base_of_v<::Graphic, T>)
            return Base::Graphic;
        else if constexpr (std::is_base_of_v<::Behaviour, T>)
            return Base::Behaviour;
        else
            return Base::Component;
    }
    template <class T> static std::function<Component*(GameObject&)> Adder() {
        return [](GameObject& go) -> Component* { return go.AddComponent<T>(); };
    }
    using Parsers_ = std::vector<std::pair<std::string, SettingParser>>;
    template <class T>
    static Parsers_ Parsers(std::vector<std::pair<std::string, TemplateSetting<T>>> settings) {
        Parsers_ out;
        out.reserve(settings.size());
        for (auto& [name, setting] : settings)
            out.emplace_back(std::move(name), setting.parser());
        return out;
    }
    // Fills `def` with the settings of `base` and then `own` (which may replace a base one of the same
    // name). False, with `why` set, when a setting name is empty, "type", given twice or has no parser.
    static bool Define(ComponentDef& def, Base base, const Parsers_& own, std::string& why);

private:
    static bool Register(const std::string& typeName, std::type_index type,
                         std::function<Component*(GameObject&)> add, Base base, Parsers_ settings);
};
