#pragma once
// How an image's pixels are transformed before tinting. The renderer applies a material to a cached
// copy of the texture and recomputes that copy only when the kind or the vector changes.
#include "platform/core/Math.h"

#include <memory>
#include <string>

struct Material {
    enum class Kind { Default, Grey, HsvAdjust };
    Kind kind = Kind::Default;
    std::string name;
    // HsvAdjust: x = hue shift (turns, -0.5..0.5), y = saturation, z = value, w = alpha adjustment
    // (each added to the pixel's own value, 0 means unchanged).
    Vector4 vector;

    static std::shared_ptr<Material> Grey() {
        auto m = std::make_shared<Material>();
        m->kind = Kind::Grey;
        m->name = "Grey";
        return m;
    }
    static std::shared_ptr<Material> Hsv(Vector4 v = {}) {
        auto m = std::make_shared<Material>();
        m->kind = Kind::HsvAdjust;
        m->name = "HSV";
        m->vector = v;
        return m;
    }
};
