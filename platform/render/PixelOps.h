#pragma once
// CPU transforms of straight RGBA8 pixels, used to build the cached tinted and material copies of a
// texture (the software renderer's colour modulation is far slower than a plain blit).
#include "platform/core/Math.h"

#include <cstddef>
#include <cstdint>

struct Material;

namespace PixelOps {
// Multiplies every pixel by `tint` (all four channels), in place.
void Tint(std::uint8_t* rgba, std::size_t pixelCount, Color tint);
// Replaces colour by its luminance (Rec. 601 weights), keeping alpha, in place.
void Grey(std::uint8_t* rgba, std::size_t pixelCount);
// Converts to HSV, adds adjust.x to the hue (in turns, wrapping), adjust.y to saturation, adjust.z to
// value and adjust.w to alpha (each clamped to 0..1), and converts back, in place.
void HsvAdjust(std::uint8_t* rgba, std::size_t pixelCount, Vector4 adjust);
// Multiplies colour by `brightness`, spreads it from mid-grey by `contrast` and from the pixel's
// luminance by `saturation`, clamps, keeps alpha (see Material::ColorAdjust), in place.
void ColorAdjust(std::uint8_t* rgba, std::size_t pixelCount, float saturation, float contrast,
                 float brightness);
// Adds `delta` to every pixel's alpha (0..1 scale, clamped), as HsvAdjust does with adjust.w, in place.
void AddAlpha(std::uint8_t* rgba, std::size_t pixelCount, float delta);
// Applies what `material` asks for (nothing for the default material or nullptr).
void ApplyMaterial(std::uint8_t* rgba, std::size_t pixelCount, const Material* material);
// True when every pixel is fully opaque.
bool IsOpaque(const std::uint8_t* rgba, std::size_t pixelCount);
} // namespace PixelOps
