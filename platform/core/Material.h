#pragma once
// How an image's pixels are transformed before tinting. Materials are shared and mutable (several
// images may show one); the renderer applies a material to a cached copy of the texture and recomputes
// that copy only when Version() changes.
#include "platform/core/Math.h"

#include <cstdint>
#include <memory>
#include <string>

struct Material {
    enum class Kind { Default, Grey, HsvAdjust };
    static constexpr const char* kHsvProperty = "_HSVAAdjust";

    Kind kind = Kind::Default;
    // The shader name a template or resource gave ("Custom/HSVRangeShader", "UI/Grey", ...).
    std::string shader;

    // HsvAdjust reads the vector property "_HSVAAdjust": x = hue shift in turns, y = saturation,
    // z = value, w = alpha; each is added to the pixel's own component (0 leaves it unchanged, so
    // w = -1 makes the picture invisible and w = -0.8 leaves 20 % of its opacity).
    void SetVector(const std::string& property, Vector4 v) {
        if (property == kHsvProperty && !(v == hsv)) {
            hsv = v;
            ++version;
        }
    }
    Vector4 GetVector(const std::string& property) const { return property == kHsvProperty ? hsv : Vector4{}; }
    std::uint64_t Version() const { return version; }

    static std::shared_ptr<Material> Grey() {
        auto m = std::make_shared<Material>();
        m->kind = Kind::Grey;
        m->shader = "UI/Grey";
        return m;
    }
    static std::shared_ptr<Material> Hsv(Vector4 v = {}) {
        auto m = std::make_shared<Material>();
        m->kind = Kind::HsvAdjust;
        m->shader = "Custom/HSVRangeShader";
        m->hsv = v;
        return m;
    }

private:
    Vector4 hsv;
    std::uint64_t version = 1;
};
