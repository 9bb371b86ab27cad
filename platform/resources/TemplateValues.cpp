/*
 * Turns the JSON values of a template into typed values and its resource references into loaded
 * objects. The TemplateValues functions check shape and range, returning false with a message that
 * leaves out the component and node, since only the caller knows them. The TemplateRefs functions
 * hand paths to Resources. MaterialSource joins the two halves: it validates the JSON at once and
 * returns a function that produces the material when called.
 */
#include "platform/core/ColorText.h"
#include "platform/core/Log.h"
#include "platform/core/Material.h"
#include "platform/core/Sprite.h"
#include "platform/core/Texture2D.h"
#include "platform/resources/Resources.h"
#include "platform/resources/TemplateRegistry.h"
#include "platform/scene/GameObject.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

using nlohmann::json;

namespace {
// Accepts whole and fractional numbers up to 1e9 in magnitude, so 1e9 passes and 2e9 does not. The
// type test comes first because get<double>() throws on a string. On failure out is untouched; on
// success large values may lose digits, as 16777217 becomes 16777216.
bool Finite(const json& v, float& out) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > 1e9) return false;
    out = static_cast<float>(d);
    return true;
}
} // namespace

namespace TemplateValues {
bool Float(const json& v, float& out, std::string& error) {
    if (Finite(v, out)) return true;
    error = "expected a number";
    return false;
}
// Accepts -2147483648 to 2147483647. The parser stores 3.0 as a floating-point number, so it is
// refused just like 1.5.
bool Int(const json& v, int& out, std::string& error) {
    // An unsigned JSON number above the signed range would read back negative: check it as unsigned.
    const bool fits = v.is_number_unsigned() ? v.get<unsigned long long>() < (1ull << 31)
                                             : v.is_number_integer() && v.get<long long>() >= -(1ll << 31) &&
                                                   v.get<long long>() < (1ll << 31);
    if (fits) {
        out = v.get<int>();
        return true;
    }
    error = "expected a whole number";
    return false;
}
bool Bool(const json& v, bool& out, std::string& error) {
    if (v.is_boolean()) {
        out = v.get<bool>();
        return true;
    }
    error = "expected true or false";
    return false;
}
bool String(const json& v, std::string& out, std::string& error) {
    if (v.is_string()) {
        out = v.get<std::string>();
        return true;
    }
    error = "expected a string";
    return false;
}
// Null and "" give the same result, an empty string, so callers cannot tell them apart.
bool OptionalString(const json& v, std::string& out, std::string& error) {
    if (v.is_null()) {
        out.clear();
        return true;
    }
    return String(v, out, error);
}
// Use out only when this returns true: for [3, "x"] the 3 is already in out.x when the second
// element fails.
bool Vec2(const json& v, Vector2& out, std::string& error) {
    if (v.is_array() && v.size() == 2 && Finite(v[0], out.x) && Finite(v[1], out.y)) return true;
    error = "expected [x, y]";
    return false;
}
bool Vec4(const json& v, Vector4& out, std::string& error) {
    if (v.is_array() && v.size() == 4 && Finite(v[0], out.x) && Finite(v[1], out.y) && Finite(v[2], out.z) &&
        Finite(v[3], out.w))
        return true;
    error = "expected [x, y, z, w]";
    return false;
}
bool ColorValue(const json& v, Color& out, std::string& error) {
    // get_ref reads the string without copying it and needs the is_string() test in front, since
    // it throws on another type.
    if (v.is_string() && ColorText::TryParse(v.get_ref<const std::string&>(), out)) return true;
    error = "expected a colour \"RRGGBBAA\" (or \"RRGGBB\", \"RGBA\", \"RGB\")";
    return false;
}
// A bad element ends the loop early, and the size comparison notices it: [1, "x", 3] leaves one
// entry against three. An empty array gives 0 against 0 and is accepted.
bool FloatList(const json& v, std::vector<float>& out, std::string& error) {
    out.clear();
    if (v.is_array()) {
        for (auto& e : v) {
            float f = 0;
            if (!Finite(e, f)) break;
            out.push_back(f);
        }
        if (out.size() == v.size()) return true;
    }
    error = "expected a list of numbers";
    return false;
}
// Keys are collected in a local list and out is assigned at the very end, so a refused curve
// leaves out as it was. An empty list is accepted and gives a curve without keys.
bool Curve(const json& v, AnimationCurve& out, std::string& error) {
    if (!v.is_array()) {
        error = "expected a list of key frames";
        return false;
    }
    std::vector<Keyframe> keys;
    keys.reserve(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        const json& k = v[i];
        const std::string at = "key " + std::to_string(i) + ": ";
        if (!k.is_object()) {
            error = at + "expected {\"time\": t, \"value\": v, \"inTangent\": a, \"outTangent\": b}";
            return false;
        }
        Keyframe key;
        for (auto& [name, value] : k.items()) {
            // Picks the member to fill from the key's name; a null pointer marks a name that is
            // not allowed.
            float* field = name == "time"         ? &key.time
                           : name == "value"      ? &key.value
                           : name == "inTangent"  ? &key.inTangent
                           : name == "outTangent" ? &key.outTangent
                                                  : nullptr;
            if (!field) {
                error = at + "unknown key \"" + name + "\"";
                return false;
            }
            if (!Finite(value, *field)) {
                error = at + name + ": expected a number";
                return false;
            }
        }
        // Members can come in any order, so missing ones are known only after the loop. Tangents
        // may be left out and then keep the defaults of Keyframe.
        if (k.find("time") == k.end() || k.find("value") == k.end()) {
            error = at + "needs \"time\" and \"value\"";
            return false;
        }
        // Equal times are allowed: 0, 1, 1 passes, while 0, 1, 0.5 fails at key 2.
        if (!keys.empty() && key.time < keys.back().time) {
            error = at + "keys must be in time order";
            return false;
        }
        keys.push_back(key);
    }
    out = AnimationCurve(std::move(keys));
    return true;
}

// Null and "" are stored as empty strings instead of being dropped, so each reference keeps its
// index in the list. The message about a single element is discarded in favour of one for the
// whole list.
bool SpriteRefList(const json& v, std::vector<std::string>& out, std::string& error) {
    out.clear();
    if (v.is_array()) {
        for (auto& e : v) {
            std::string ref, ignored;
            if (!OptionalString(e, ref, ignored)) break;
            out.push_back(std::move(ref));
        }
        if (out.size() == v.size()) return true;
    }
    error = "expected a list of sprite references";
    return false;
}

// Looks at the text only and does not check that the template exists. Null and "" pass as an empty
// path.
bool TemplatePath(const json& v, std::string& out, std::string& error) {
    if (!OptionalString(v, out, error)) {
        error = "expected a template path";
        return false;
    }
    // ".." is matched anywhere in the text, not per path segment, so "a..b" is refused as well.
    if (out.find("..") != std::string::npos || (!out.empty() && (out[0] == '/' || out[0] == '\\')) ||
        out.find('\\') != std::string::npos) {
        error = "template path \"" + out + "\" is not a path inside the resources folder";
        return false;
    }
    return true;
}
bool MaterialObject(const json& v, std::shared_ptr<::Material>& result, std::string& error) {
    // Cleared first and set only after the last check, so result is null whenever this returns
    // false.
    result.reset();
    std::shared_ptr<::Material> out;
    // For a non-object the iterator is a mere filler: the next condition stops at !is_object()
    // before using it.
    auto shader = v.is_object() ? v.find("shader") : v.end();
    if (!v.is_object() || shader == v.end() || !shader->is_string()) {
        error = "no \"shader\" name";
        return false;
    }
    const std::string name = shader->get<std::string>();
    const char* const factors[] = {::Material::kSaturationProperty, ::Material::kContrastProperty,
                                   ::Material::kBrightnessProperty};
    // Each shader branch adds the keys it understands, and the loop at the end refuses the rest. A
    // new property must be added here as well as read, or templates using it will fail.
    std::vector<std::string> known{"shader"};
    if (name == "UI/Grey" || name == "UI/Gray" || name == "UI/Default-Grey") {
        out = ::Material::Grey();
        // Three spellings lead to the grey material; the one written in the template is kept as
        // its shader name.
        out->shader = name;
    } else if (name == "Custom/HSVRangeShader") {
        Vector4 hsv;
        // The property is optional, and without it the default Vector4 is used. If it is
        // malformed, the general message from Vec4 is replaced by one naming the property.
        if (auto f = v.find(::Material::kHsvProperty); f != v.end() && !Vec4(*f, hsv, error)) {
            error = std::string(::Material::kHsvProperty) + " must be four numbers";
            return false;
        }
        out = ::Material::Hsv(hsv);
        known.emplace_back(::Material::kHsvProperty);
    } else if (name == "Custom/ColorAdjust") {
        out = ::Material::ColorAdjust();
        for (const char* property : factors) {
            known.emplace_back(property);
            auto f = v.find(property);
            // An absent factor keeps the value that ColorAdjust() gave it.
            if (f == v.end()) continue;
            float value = 0;
            if (!Float(*f, value, error)) {
                error = std::string(property) + " must be a number";
                return false;
            }
            out->SetFloat(property, value);
        }
    } else {
        error = "unknown shader \"" + name + "\"";
        return false;
    }
    // Without this check a misspelt property would be ignored in silence. With "UI/Grey" the list
    // holds just "shader", so any other key is an error.
    for (auto it = v.begin(); it != v.end(); ++it)
        if (std::find(known.begin(), known.end(), it.key()) == known.end()) {
            error = "unknown key \"" + it.key() + "\" for shader \"" + name + "\"";
            return false;
        }
    result = std::move(out);
    return true;
}
} // namespace TemplateValues

namespace TemplateRefs {
// The leading :: on the types is needed because Sprite and Material are function names inside this
// namespace.
std::shared_ptr<::Sprite> Sprite(const std::string& reference) {
    return Resources::LoadSprite(reference);
}
std::shared_ptr<::Material> Material(const std::string& path) {
    return Resources::LoadMaterial(path);
}
// Unlike the value checks above, this reports to the log itself and returns null. The reference
// carries no extension: "icons/a" is loaded from Resources/icons/a.png under the root.
std::shared_ptr<Texture2D> Texture(const std::string& path) {
    if (path.find("..") != std::string::npos || (!path.empty() && path[0] == '/')) {
        Log::Error("template texture \"" + path + "\" is not a path inside the resources folder");
        return nullptr;
    }
    return Resources::LoadTexture(Resources::Root() + "/Resources/" + path + ".png");
}

std::shared_ptr<const ::Template> TemplateAt(const std::string& path) {
    return Resources::LoadTemplate(path);
}

// Null, an inline object and an empty path all give "", so an empty result does not mean that no
// material was set.
std::string MaterialPath(const json& v) {
    return v.is_string() ? v.get<std::string>() : std::string();
}

// There are two kinds of nothing here. An empty function means bad JSON, with error filled in; a
// function returning a null material means that null or "" was given. Callers must test the
// function before calling it.
std::function<std::shared_ptr<::Material>()> MaterialSource(const json& v, std::string& error) {
    if (v.is_null()) return [] { return std::shared_ptr<::Material>(); };
    if (v.is_string()) {
        std::string path = v.get<std::string>();
        if (path.empty()) return [] { return std::shared_ptr<::Material>(); };
        // Loading waits until the function is called. The path is captured by value because the
        // JSON may be gone by then.
        return [path] { return Resources::LoadMaterial(path); };
    }
    if (v.is_object()) {
        std::shared_ptr<::Material> prototype;
        if (!TemplateValues::MaterialObject(v, prototype, error)) {
            error = "inline material: " + error;
            return nullptr;
        }
        // Each call copies the prototype, so changing the material of one object does not alter
        // that of another built from the same template.
        return [prototype] { return std::make_shared<::Material>(*prototype); };
    }
    error = "expected a material path or an inline material object";
    return nullptr;
}
} // namespace TemplateRefs
