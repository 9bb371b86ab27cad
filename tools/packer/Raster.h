#pragma once
// Pictures as the packer handles them: cairo image surfaces (premultiplied ARGB32) with the few
// operations packing needs: visible bounds, crop, tinted compositing and PNG encode/decode.
#include <cstdint>
#include <memory>
#include <string>

typedef struct _cairo_surface cairo_surface_t;

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const;
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool Empty() const { return w <= 0 || h <= 0; }
};

struct Rgba {
    uint8_t r = 255, g = 255, b = 255, a = 255;
};

namespace Raster {
Surface Create(int w, int h); // cleared to transparent
int Width(cairo_surface_t* s);
int Height(cairo_surface_t* s);
// The smallest rectangle holding every pixel whose alpha is above `threshold`.
PixelRect VisibleBounds(cairo_surface_t* s, uint8_t threshold = 0);
PixelRect Union(const PixelRect& a, const PixelRect& b);
Surface Crop(cairo_surface_t* s, const PixelRect& r);
// Draws `src` multiplied by `tint` over `dst`, its top-left corner at (x, y) of `dst`.
void TintOver(cairo_surface_t* dst, cairo_surface_t* src, Rgba tint, int x, int y);
std::string EncodePng(cairo_surface_t* s);
// Throws std::runtime_error when `png` is not a PNG picture.
Surface DecodePng(const std::string& png);
void WritePng(cairo_surface_t* s, const std::string& file);
} // namespace Raster
