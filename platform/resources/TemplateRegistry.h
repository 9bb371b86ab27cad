#pragma once
// The component types a template may name and, per type, its settings (name -> parser). A parser checks
// a JSON value and turns it into a step that applies it to a fresh component, so adding a setting is one
// line in TemplateComponents.cpp and an unknown setting is a clear error. Used only inside resources.
#include "platform/core/Math.h"
#include "platform/resources/Template.h"
#include "platform/scene/GameObject.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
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
bool ColorValue(const nlohmann::json& v, Color& out, std::string& error);
bool FloatList(const nlohmann::json& v, std::vector<float>& out, std::string& error);
} // namespace TemplateValues

// Parses "RRGGBBAA" or "RRGGBB" (with or without a leading '#'); false for anything else.
bool ParseHexColor(const std::string& text, Color& out);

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
            std::string s;
            if (!TemplateValues::String(j, s, error)) return false;
            for (auto& [n, e] : names)
                if (s == n) {
                    out = e;
                    return true;
                }
            error = "\"" + s + "\" is not one of";
            for (auto& [n, e] : names)
                error += std::string(" ") + n;
            return false;
        };
        return Value<E>(name, read, std::move(set));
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
} // namespace TemplateRefs

template <class C>
DefBuilder<C>& DefBuilder<C>::MaterialRef(const char* name,
                                          std::function<void(C&, std::shared_ptr<::Material>)> set) {
    def_.settings[name].parse = [set](const nlohmann::json& j, std::string& error) -> Template::Step {
        auto source = TemplateRefs::MaterialSource(j, error);
        if (!source) return nullptr;
        return [set, source](Component& c, InstantiateContext&) { set(static_cast<C&>(c), source()); };
    };
    return *this;
}

template <class C>
DefBuilder<C>& DefBuilder<C>::SpriteRef(const char* name,
                                        std::function<void(C&, std::shared_ptr<::Sprite>)> set) {
    def_.settings[name].parse = [set](const nlohmann::json& j, std::string& error) -> Template::Step {
        std::string ref;
        if (!TemplateValues::OptionalString(j, ref, error)) return nullptr;
        return [set, ref](Component& c, InstantiateContext&) {
            set(static_cast<C&>(c), ref.empty() ? nullptr : TemplateRefs::Sprite(ref));
        };
    };
    return *this;
}

template <class C>
DefBuilder<C>& DefBuilder<C>::TextureRef(const char* name,
                                         std::function<void(C&, std::shared_ptr<Texture2D>)> set) {
    def_.settings[name].parse = [set](const nlohmann::json& j, std::string& error) -> Template::Step {
        std::string ref;
        if (!TemplateValues::OptionalString(j, ref, error)) return nullptr;
        return [set, ref](Component& c, InstantiateContext&) {
            set(static_cast<C&>(c), ref.empty() ? nullptr : TemplateRefs::Texture(ref));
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
