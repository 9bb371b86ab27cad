#pragma once
// How an image's pixels are transformed before tinting: grey, an HSV adjustment, or a colour adjustment
// (saturation, contrast, brightness; the picture filters). Materials are shared and mutable (several
// images may show one); the renderer applies a material to a cached copy of the texture and recomputes
// that copy only when Version() changes, so what is drawn, and captured, is the adjusted picture.
#include "platform/core/Math.h"

#include <cstdint>
#include <memory>
#include <string>

struct Material {
    enum class Kind { Default, Grey, HsvAdjust, ColorAdjust };
    static constexpr const char* kHsvProperty = "_HSVAAdjust";
    // ColorAdjust's factors, each 1 for "unchanged": colour channels are multiplied by the brightness,
    // then spread from mid-grey by the contrast (c' = (c - 0.5) * contrast + 0.5), then pushed from the
    // pixel's luminance (Rec. 601 weights) by the saturation (c' = l + (c - l) * saturation: 0 is grey,
    // above 1 more colourful); the result is clamped to 0..1 and alpha is left as it is.
    static constexpr const char* kSaturationProperty = "_Saturation";
    static constexpr const char* kContrastProperty = "_Contrast";
    static constexpr const char* kBrightnessProperty = "_Brightness";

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
    Vector4 GetVector(const std::string& property) const {
        return property == kHsvProperty ? hsv : Vector4{};
    }
    // The ColorAdjust factors by property name; other names are ignored (and read as 0).
    void SetFloat(const std::string& property, float v) {
        float* f = Factor(property);
        if (f && *f != v) {
            *f = v;
            ++version;
        }
    }
    float GetFloat(const std::string& property) const {
        const float* f = const_cast<Material*>(this)->Factor(property);
        return f ? *f : 0;
    }
    float Saturation() const { return saturation; }
    float Contrast() const { return contrast; }
    float Brightness() const { return brightness; }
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

    static std::shared_ptr<Material> ColorAdjust(float saturation = 1, float contrast = 1,
                                                 float brightness = 1) {
        auto m = std::make_shared<Material>();
        m->kind = Kind::ColorAdjust;
        m->shader = "Custom/ColorAdjust";
        m->saturation = saturation;
        m->contrast = contrast;
        m->brightness = brightness;
        return m;
    }

private:
    float* Factor(const std::string& property) {
        return property == kSaturationProperty   ? &saturation
               : property == kContrastProperty   ? &contrast
               : property == kBrightnessProperty ? &brightness
                                                 : nullptr;
    }
    Vector4 hsv;
    float saturation = 1, contrast = 1, brightness = 1;
    std::uint64_t version = 1;
};
