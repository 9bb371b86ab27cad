#pragma once
// The component types a template may name and, per type, its settings (name -> parser). A parser checks
// a JSON value and turns it into a step that applies it to a fresh component, so adding a setting is one
// line in TemplateComponents.cpp and an unknown setting is a clear error. Code above the platform adds
// its own component types with TemplateRegistry::RegisterComponent (at the end of this header).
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

struct SettingParser {
    std::function<Template::Step(const nlohmann::json&, std::string& error)> parse;
};

struct ComponentDef {
    std::function<Component*(GameObject&)> add;
    std::map<std::string, SettingParser, std::less<>> settings;
};

// The definitions of every known component type (built once, on first use).
const std::map<std::string, ComponentDef, std::less<>>& ComponentDefs();
// The node rectangle's settings ("rect" in a node).
const ComponentDef& RectDef();

// A typed builder for one component type's settings.
template <class C> class DefBuilder {
public:
    explicit DefBuilder(ComponentDef& def) : def_(def) {}

    template <class V, class Read>
    DefBuilder& Value(const char* name, Read read, std::function<void(C&, const V&)> set) {
        def_.settings[name].parse = [read, set](const nlohmann::json& j,
                                                std::string& error) -> Template::Step {
            V value{};
            if (!read(j, value, error)) return nullptr;
            return [set, value](Component& c, InstantiateContext&) { set(static_cast<C&>(c), value); };
        };
        return *this;
    }
    DefBuilder& Float(const char* name, std::function<void(C&, const float&)> set) {
        return Value<float>(name, TemplateValues::Float, std::move(set));
    }
    DefBuilder& Int(const char* name, std::function<void(C&, const int&)> set) {
        return Value<int>(name, TemplateValues::Int, std::move(set));
    }
    DefBuilder& Bool(const char* name, std::function<void(C&, const bool&)> set) {
        return Value<bool>(name, TemplateValues::Bool, std::move(set));
    }
    DefBuilder& String(const char* name, std::function<void(C&, const std::string&)> set) {
        return Value<std::string>(name, TemplateValues::String, std::move(set));
    }
    DefBuilder& Vec2(const char* name, std::function<void(C&, const Vector2&)> set) {
        return Value<Vector2>(name, TemplateValues::Vec2, std::move(set));
    }
    DefBuilder& Vec4(const char* name, std::function<void(C&, const Vector4&)> set) {
        return Value<Vector4>(name, TemplateValues::Vec4, std::move(set));
    }
    DefBuilder& ColorSetting(const char* name, std::function<void(C&, const Color&)> set) {
        return Value<Color>(name, TemplateValues::ColorValue, std::move(set));
    }
    // One of a fixed set of names.
    template <class E>
    DefBuilder& Enum(const char* name, std::vector<std::pair<const char*, E>> names,
                     std::function<void(C&, const E&)> set) {
        auto read = [names](const nlohmann::json& j, E& out, std::string& error) {
            return TemplateValues::OneOf(j, names, out, error);
        };
        return Value<E>(name, read, std::move(set));
    }
    // The same settings stored straight into a public field of the component.
    DefBuilder& Float(const char* name, float C::*field) { return Float(name, Assign(field)); }
    DefBuilder& Int(const char* name, int C::*field) { return Int(name, Assign(field)); }
    DefBuilder& Bool(const char* name, bool C::*field) { return Bool(name, Assign(field)); }
    DefBuilder& String(const char* name, std::string C::*field) { return String(name, Assign(field)); }
    DefBuilder& Vec2(const char* name, Vector2 C::*field) { return Vec2(name, Assign(field)); }
    DefBuilder& Vec4(const char* name, Vector4 C::*field) { return Vec4(name, Assign(field)); }
    DefBuilder& ColorSetting(const char* name, Color C::*field) { return ColorSetting(name, Assign(field)); }
    template <class E>
    DefBuilder& Enum(const char* name, std::vector<std::pair<const char*, E>> names, E C::*field) {
        return Enum<E>(name, std::move(names), Assign(field));
    }
    // A sprite reference "Group/Name" (or "item/Name"), resolved when the template is instantiated;
    // a missing sprite is logged and leaves the picture empty. "" or null means no sprite.
    DefBuilder& SpriteRef(const char* name, std::function<void(C&, std::shared_ptr<Sprite>)> set);
    // A material resource path ("Mat/UIGray"), or an inline object {"shader": ..., "_HSVAAdjust": [...]}
    // that gives this instance its own material.
    DefBuilder& MaterialRef(const char* name, std::function<void(C&, std::shared_ptr<Material>)> set);
    // A PNG file below the resources folder ("Textures/x" = Resources/Textures/x.png).
    DefBuilder& TextureRef(const char* name, std::function<void(C&, std::shared_ptr<Texture2D>)> set);
    // A path from the template's root to another node; T is GameObject or a component type found on it.
    template <class T> DefBuilder& Ref(const char* name, std::function<void(C&, T*)> set);

private:
    template <class V> static std::function<void(C&, const V&)> Assign(V C::*field) {
        return [field](C& c, const V& v) { c.*field = v; };
    }
    ComponentDef& def_;
};

namespace TemplateRefs {
GameObject* Resolve(InstantiateContext& ctx, const std::string& path, const char* setting);
std::shared_ptr<Sprite> Sprite(const std::string& reference);
std::shared_ptr<Material> Material(const std::string& path);
std::shared_ptr<Texture2D> Texture(const std::string& path);
// A material setting: a resource path (shared material) or an inline object (a new material per
// instance). Returns an empty function with `error` set when the value is neither.
std::function<std::shared_ptr<::Material>()> MaterialSource(const nlohmann::json& v, std::string& error);
// The resource path a material setting names ("" for null, "" or an inline material).
std::string MaterialPath(const nlohmann::json& v);
} // namespace TemplateRefs

template <class C>
DefBuilder<C>& DefBuilder<C>::MaterialRef(const char* name,
                                          std::function<void(C&, std::shared_ptr<::Material>)> set) {
    std::string setting = name;
    def_.settings[name].parse = [set, setting](const nlohmann::json& j,
                                               std::string& error) -> Template::Step {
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
    };
    return *this;
}

template <class C>
DefBuilder<C>& DefBuilder<C>::SpriteRef(const char* name,
                                        std::function<void(C&, std::shared_ptr<::Sprite>)> set) {
    std::string setting = name;
    def_.settings[name].parse = [set, setting](const nlohmann::json& j,
                                               std::string& error) -> Template::Step {
        std::string ref;
        if (!TemplateValues::OptionalString(j, ref, error)) return nullptr;
        return [set, ref, setting](Component& c, InstantiateContext& ctx) {
            std::shared_ptr<::Sprite> sprite;
            if (!ref.empty() && !(sprite = TemplateRefs::Sprite(ref)))
                ctx.Error(ctx.nodePath(), setting + ": \"" + ref + "\" could not be loaded");
            set(static_cast<C&>(c), std::move(sprite));
        };
    };
    return *this;
}

template <class C>
DefBuilder<C>& DefBuilder<C>::TextureRef(const char* name,
                                         std::function<void(C&, std::shared_ptr<Texture2D>)> set) {
    std::string setting = name;
    def_.settings[name].parse = [set, setting](const nlohmann::json& j,
                                               std::string& error) -> Template::Step {
        std::string ref;
        if (!TemplateValues::OptionalString(j, ref, error)) return nullptr;
        return [set, ref, setting](Component& c, InstantiateContext& ctx) {
            std::shared_ptr<Texture2D> texture;
            if (!ref.empty() && !(texture = TemplateRefs::Texture(ref)))
                ctx.Error(ctx.nodePath(), setting + ": \"" + ref + "\" could not be loaded");
            set(static_cast<C&>(c), std::move(texture));
        };
    };
    return *this;
}

template <class C>
template <class T>
DefBuilder<C>& DefBuilder<C>::Ref(const char* name, std::function<void(C&, T*)> set) {
    std::string setting = name;
    def_.settings[name].parse = [set, setting](const nlohmann::json& j,
                                               std::string& error) -> Template::Step {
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
    };
    return *this;
}

// One setting of a component type registered from outside the platform: how a template value is read
// and applied. Values are checked like the built-in settings' (a number, a whole number, a colour
// "RRGGBBAA", an enum name...), and a value of the wrong shape is an error naming the file and node.
template <class C> class TemplateSetting {
public:
    using Installer = std::function<void(ComponentDef&, const std::string& name)>;

    // A public field of one of the plain value types: float, int, bool, std::string, Vector2, Vector4 or
    // Color. (Enumerations take their names: use Enum.)
    template <class V> TemplateSetting(V C::*field) : install_(FieldInstaller(field)) {}

    static TemplateSetting Float(std::function<void(C&, const float&)> set) {
        return Make([set](DefBuilder<C>& b, const char* n) { b.Float(n, set); });
    }
    static TemplateSetting Int(std::function<void(C&, const int&)> set) {
        return Make([set](DefBuilder<C>& b, const char* n) { b.Int(n, set); });
    }
    static TemplateSetting Bool(std::function<void(C&, const bool&)> set) {
        return Make([set](DefBuilder<C>& b, const char* n) { b.Bool(n, set); });
    }
    static TemplateSetting String(std::function<void(C&, const std::string&)> set) {
        return Make([set](DefBuilder<C>& b, const char* n) { b.String(n, set); });
    }
    static TemplateSetting Vec2(std::function<void(C&, const Vector2&)> set) {
        return Make([set](DefBuilder<C>& b, const char* n) { b.Vec2(n, set); });
    }
    static TemplateSetting Vec4(std::function<void(C&, const Vector4&)> set) {
        return Make([set](DefBuilder<C>& b, const char* n) { b.Vec4(n, set); });
    }
    static TemplateSetting ColorValue(std::function<void(C&, const Color&)> set) {
        return Make([set](DefBuilder<C>& b, const char* n) { b.ColorSetting(n, set); });
    }
    // One of a fixed set of names, e.g. {{"Horizontal", Mode::Horizontal}, {"Vertical", Mode::Vertical}}.
    template <class E>
    static TemplateSetting Enum(std::vector<std::pair<std::string, E>> names,
                                std::function<void(C&, const E&)> set) {
        return Make([names, set](DefBuilder<C>& b, const char* n) {
            auto read = [names](const nlohmann::json& j, E& out, std::string& error) {
                return TemplateValues::OneOf(j, names, out, error);
            };
            b.template Value<E>(n, read, set);
        });
    }
    template <class E>
    static TemplateSetting Enum(E C::*field, std::vector<std::pair<std::string, E>> names) {
        return Enum<E>(std::move(names), [field](C& c, const E& v) { c.*field = v; });
    }
    // A sprite reference "Group/Name" or "item/Name" ("" or null: none).
    static TemplateSetting Sprite(std::function<void(C&, std::shared_ptr<::Sprite>)> set) {
        return Make([set](DefBuilder<C>& b, const char* n) { b.SpriteRef(n, set); });
    }
    // A material resource path, or an inline material object (a new material per instance).
    static TemplateSetting Material(std::function<void(C&, std::shared_ptr<::Material>)> set) {
        return Make([set](DefBuilder<C>& b, const char* n) { b.MaterialRef(n, set); });
    }
    // A PNG under the resources folder, without its extension.
    static TemplateSetting Texture(std::function<void(C&, std::shared_ptr<Texture2D>)> set) {
        return Make([set](DefBuilder<C>& b, const char* n) { b.TextureRef(n, set); });
    }
    // A node path from the template's root; T is GameObject or a component type found on that node.
    // References are set once the whole tree exists.
    template <class T> static TemplateSetting Ref(std::function<void(C&, T*)> set) {
        return Make([set](DefBuilder<C>& b, const char* n) { b.template Ref<T>(n, set); });
    }

    // The same setting applied after every other setting and reference of the tree (for values that need
    // them in place first, as the built-in "isOn" and "value" are).
    TemplateSetting Late() const {
        TemplateSetting s = *this;
        s.late_ = true;
        return s;
    }

    const Installer& installer() const { return install_; }
    bool late() const { return late_; }

private:
    explicit TemplateSetting(Installer install) : install_(std::move(install)) {}
    template <class Add> static TemplateSetting Make(Add add) {
        return TemplateSetting(Installer([add](ComponentDef& def, const std::string& name) {
            DefBuilder<C> b(def);
            add(b, name.c_str());
        }));
    }
    template <class V> static Installer FieldInstaller(V C::*field) {
        return [field](ComponentDef& def, const std::string& name) {
            DefBuilder<C> b(def);
            const char* n = name.c_str();
            if constexpr (std::is_same_v<V, float>)
                b.Float(n, field);
            else if constexpr (std::is_same_v<V, int>)
                b.Int(n, field);
            else if constexpr (std::is_same_v<V, bool>)
                b.Bool(n, field);
            else if constexpr (std::is_same_v<V, std::string>)
                b.String(n, field);
            else if constexpr (std::is_same_v<V, Vector2>)
                b.Vec2(n, field);
            else if constexpr (std::is_same_v<V, Vector4>)
                b.Vec4(n, field);
            else if constexpr (std::is_same_v<V, Color>)
                b.ColorSetting(n, field);
            else
                static_assert(!sizeof(V),
                              "a field setting is float, int, bool, std::string, Vector2, Vector4 "
                              "or Color; use TemplateSetting::Enum or a setter for other types");
        };
    }

    Installer install_;
    bool late_ = false;
};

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
        Base base = Base::Component;
        if constexpr (std::is_base_of_v<::Selectable, T>)
            base = Base::Selectable;
        else if constexpr (std::is_base_of_v<::Graphic, T>)
            base = Base::Graphic;
        else if constexpr (std::is_base_of_v<::Behaviour, T>)
            base = Base::Behaviour;
        std::vector<Own> own;
        own.reserve(settings.size());
        for (auto& [name, setting] : settings)
            own.push_back({name, setting.installer(), setting.late()});
        return Register(
            typeName, typeid(T), [](GameObject& go) -> Component* { return go.AddComponent<T>(); }, base,
            std::move(own));
    }

    // Whether templates may name this component type (built-in or registered).
    static bool IsKnown(std::string_view typeName);

private:
    struct Own {
        std::string name;
        std::function<void(ComponentDef&, const std::string&)> install;
        bool late = false;
    };
    static bool Register(const std::string& typeName, std::type_index type,
                         std::function<Component*(GameObject&)> add, Base base, std::vector<Own> settings);
};
