/*
 * Creates, measures, crops and tints 32-bit cairo pictures and converts them to PNG bytes and
 * back. VisibleBounds, TintOver and EncodePng work on cairo's pixel memory directly, so they flush
 * pending drawing first, and TintOver reports its change afterwards. EncodePng undoes the
 * premultiplied alpha, picks the smallest of three pixel layouts that loses nothing and hands the
 * bytes to the static WritePng, which drives libpng. A Surface owns its picture, and failures are
 * thrown as std::runtime_error.
 */
#include "tools/packer/Raster.h"

#include <algorithm>
#include <cairo.h>
#include <cstdlib>
#include <cstring>
#include <map>
#include <png.h>
#include <stdexcept>
#include <vector>

void SurfaceDeleter::operator()(cairo_surface_t* s) const {
    if (s) cairo_surface_destroy(s);
}

namespace Raster {

// Sizes below 1 are raised to 1, so Crop still gets a usable 1 x 1 picture for an empty rectangle.
Surface Create(int w, int h) {
    Surface s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(w, 1), std::max(h, 1)));
    // cairo reports failure through the status of the returned surface, not through a null
    // pointer; `s` releases that surface when this throws.
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot create a picture of " + std::to_string(w) + " x " +
                                 std::to_string(h));
    return s;
}

int Width(cairo_surface_t* s) {
    return cairo_image_surface_get_width(s);
}
int Height(cairo_surface_t* s) {
    return cairo_image_surface_get_height(s);
}

// Scans the whole picture once. When no pixel is above the threshold, the result is a rectangle
// whose Empty() is true.
PixelRect VisibleBounds(cairo_surface_t* s, uint8_t threshold) {
    cairo_surface_flush(s);
    const int w = Width(s), h = Height(s), stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    // The edges start inverted so that the first hit sets all four; maxX still at -1 after the
    // scan means there was no hit.
    int minX = w, minY = h, maxX = -1, maxY = -1;
    for (int y = 0; y < h; ++y) {
        // The stride is in bytes and may be larger than w * 4, so each row is located by it. A
        // pixel is one native 32-bit word with alpha in the top byte.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            if ((row[x] >> 24) > threshold) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                // Rows are visited from top to bottom, so the current one is the lowest so far.
                maxY = y;
            }
        }
    }
    if (maxX < 0) return {};
    // Both edges are inclusive, hence the + 1: hits in columns 3 to 5 give x = 3 and w = 3.
    return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

// An empty rectangle is ignored rather than merged, because its default corner (0, 0) would
// stretch the result to the origin. Example: {10, 10, 5, 5} and {20, 12, 4, 10} end at 24 and 22,
// which gives {10, 10, 14, 12}.
PixelRect Union(const PixelRect& a, const PixelRect& b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

Surface Crop(cairo_surface_t* s, const PixelRect& r) {
    Surface out = Create(r.w, r.h);
    cairo_t* cr = cairo_create(out.get());
    // The negative offset moves the corner of `r` to (0, 0) of the new picture.
    cairo_set_source_surface(cr, s, -r.x, -r.y);
    // SOURCE copies the pixels with their alpha instead of blending them; places outside `s` come
    // out transparent.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(out.get());
    return out;
}

// Blends in integers on premultiplied pixels, so the tint's alpha scales colour and alpha alike.
// Divisions truncate, but colour never ends up above alpha if both inputs were properly
// premultiplied, so no sum passes 255 and spills into the neighbouring channel.
void TintOver(cairo_surface_t* dst, cairo_surface_t* src, Rgba tint, int ox, int oy) {
    cairo_surface_flush(dst);
    cairo_surface_flush(src);
    const int dw = Width(dst), dh = Height(dst), sw = Width(src), sh = Height(src);
    const int ds = cairo_image_surface_get_stride(dst), ss = cairo_image_surface_get_stride(src);
    unsigned char* dd = cairo_image_surface_get_data(dst);
    const unsigned char* sd = cairo_image_surface_get_data(src);
    const unsigned ta = tint.a;
    // Clips to both pictures. With oy = -3 the loop starts at source row 3, which lands on row 0
    // of `dst`.
    for (int y = std::max(0, -oy); y < sh && y + oy < dh; ++y) {
        const uint32_t* srow = reinterpret_cast<const uint32_t*>(sd + y * ss);
        uint32_t* drow = reinterpret_cast<uint32_t*>(dd + (y + oy) * ds);
        for (int x = std::max(0, -ox); x < sw && x + ox < dw; ++x) {
            uint32_t sp = srow[x];
            unsigned sa = (sp >> 24) * ta / 255;
            // Also skips faint pixels that the tint rounds down to nothing, such as alpha 1 with a
            // tint alpha of 128.
            if (sa == 0) continue;
            unsigned sr = ((sp >> 16) & 255) * tint.r / 255 * ta / 255;
            unsigned sg = ((sp >> 8) & 255) * tint.g / 255 * ta / 255;
            unsigned sb = (sp & 255) * tint.b / 255 * ta / 255;
            uint32_t dp = drow[x + ox];
            unsigned inv = 255 - sa;
            // An opaque target stays exactly opaque: with sa = 64, inv is 191 and 64 + 255 * 191 /
            // 255 is 255.
            unsigned a = sa + (dp >> 24) * inv / 255;
            unsigned r = sr + ((dp >> 16) & 255) * inv / 255;
            unsigned g = sg + ((dp >> 8) & 255) * inv / 255;
            unsigned b = sb + (dp & 255) * inv / 255;
            drow[x + ox] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    // Tells cairo that the pixels were changed without its drawing calls, so that it drops
    // anything cached from them.
    cairo_surface_mark_dirty(dst);
}

// libpng reports errors by longjmp: the writer reads only its parameters and what it set before
// setjmp, so nothing it uses afterwards can have been clobbered.
static std::string WritePng(int w, int h, int colorType, size_t rowBytes, const std::vector<uint8_t>& pixels,
                            const std::vector<png_color>& colors, const std::vector<png_byte>& alphas) {
    std::string out;
    // Without an error handler of its own, libpng jumps to the setjmp point below on a fault.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        throw std::runtime_error("cannot encode a PNG picture");
    }
    // Reached a second time, with a non-zero result, when a later libpng call fails. Both structs
    // must be freed here, since no destructor does it.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("cannot encode a PNG picture");
    }
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep bytes, png_size_t length) {
            static_cast<std::string*>(png_get_io_ptr(p))
                ->append(reinterpret_cast<const char*>(bytes), length);
        },
        nullptr);
    png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), 8, colorType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The palette and its alphas go out with png_write_info, so they must be set before that call.
    // Entry i of `alphas` belongs to entry i of `colors`.
    if (colorType == PNG_COLOR_TYPE_PALETTE) {
        png_set_PLTE(png, info, colors.data(), int(colors.size()));
        png_set_tRNS(png, info, alphas.data(), int(alphas.size()), nullptr);
    }
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 6);
    png_write_info(png, info);
    for (int y = 0; y < h; ++y)
        png_write_row(png, const_cast<png_bytep>(pixels.data()) + y * rowBytes);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

std::string EncodePng(cairo_surface_t* s) {
    // Written with libpng rather than cairo so that the format can be chosen for decoding speed: unfiltered
    // rows (smaller too, for this flat art), a palette for pictures of few colours and grey + alpha for
    // pictures without colour, which cut the bytes to inflate to a quarter or a half.
    cairo_surface_flush(s);
    const int w = Width(s), h = Height(s), stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    std::vector<unsigned char> rgba(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        unsigned char* out = rgba.data() + size_t(y) * w * 4;
        for (int x = 0; x < w; ++x) {
            uint32_t p = row[x];
            unsigned a = p >> 24;
            unsigned r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            // PNG stores plain colour, so the alpha is divided out again, rounding to nearest: red
            // 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128. Alpha 0 would divide by zero, and
            // alpha 255 needs no change.
            if (a != 0 && a != 255) {
                r = (r * 255 + a / 2) / a;
                g = (g * 255 + a / 2) / a;
                b = (b * 255 + a / 2) / a;
            }
            // The limit matters only for a pixel whose colour is above its alpha, where the
            // division would exceed 255.
            out[x * 4] = uint8_t(std::min(r, 255u));
            out[x * 4 + 1] = uint8_t(std::min(g, 255u));
            out[x * 4 + 2] = uint8_t(std::min(b, 255u));
            out[x * 4 + 3] = uint8_t(a);
        }
    }
    // Lossless palette when the picture has few colours (flat patterns): one byte a pixel to inflate.
    std::map<uint32_t, uint8_t> palette;
    // Collects distinct colours, alpha included, and stops at the 257th, which already rules the
    // palette out. 256 is the most that a one-byte index can address.
    for (size_t i = 0; i < rgba.size() && palette.size() <= 256; i += 4) {
        uint32_t c =
            uint32_t(rgba[i]) << 24 | uint32_t(rgba[i + 1]) << 16 | uint32_t(rgba[i + 2]) << 8 | rgba[i + 3];
        palette.emplace(c, 0);
    }
    const bool indexed = palette.size() <= 256;
    // Set once, before the encoder's setjmp below, so longjmp cannot leave it stale.
    const bool grey = !indexed && [&] {
        // Alpha is left out of the comparison because the grey layout keeps it as its second byte.
        for (size_t i = 0; i < rgba.size(); i += 4)
            if (rgba[i] != rgba[i + 1] || rgba[i] != rgba[i + 2]) return false;
        return true;
    }();
    if (grey) {
        // Packs in place: the write position `j` never passes the read position `i`, so no unread
        // pixel is overwritten.
        for (size_t i = 0, j = 0; i < rgba.size(); i += 4, j += 2) {
            rgba[j] = rgba[i];
            rgba[j + 1] = rgba[i + 3];
        }
        rgba.resize(rgba.size() / 2);
    }
    std::vector<png_color> colors;
    std::vector<png_byte> alphas;
    if (indexed) {
        // Numbers the colours in the map's key order, filling both lists in step so that an index
        // fits either of them.
        for (auto& [c, index] : palette) {
            index = uint8_t(colors.size());
            colors.push_back({png_byte(c >> 24), png_byte(c >> 16), png_byte(c >> 8)});
            alphas.push_back(png_byte(c));
        }
        for (size_t i = 0, j = 0; i < rgba.size(); i += 4, ++j) {
            uint32_t c = uint32_t(rgba[i]) << 24 | uint32_t(rgba[i + 1]) << 16 | uint32_t(rgba[i + 2]) << 8 |
                         rgba[i + 3];
            // The colour is read into `c` before this write, which for the first pixel hits the
            // same byte. The lookup always finds an entry, as an indexed picture was collected to
            // its end.
            rgba[j] = palette[c];
        }
        rgba.resize(rgba.size() / 4);
    }
    const int colorType = indexed ? PNG_COLOR_TYPE_PALETTE
                          : grey  ? PNG_COLOR_TYPE_GRAY_ALPHA
                                  : PNG_COLOR_TYPE_RGBA;
    // At 8 bits a sample the rows need no padding: a width of 100 takes 100, 200 or 400 bytes.
    return WritePng(w, h, colorType, size_t(w) * (indexed ? 1 : grey ? 2 : 4), rgba, colors, alphas);
}

// cairo pulls the bytes through a callback, and `reader` remembers how far it has got.
Surface DecodePng(const std::string& png) {
    struct Reader {
        const std::string* data;
        size_t pos;
    } reader{&png, 0};
    auto read = [](void* closure, unsigned char* data, unsigned int length) {
        auto* r = static_cast<Reader*>(closure);
        // `pos` never passes the size, so the subtraction cannot wrap. Data that ends early
        // becomes a read error, and thus the exception below.
        if (r->data->size() - r->pos < length) return CAIRO_STATUS_READ_ERROR;
        std::memcpy(data, r->data->data() + r->pos, length);
        r->pos += length;
        return CAIRO_STATUS_SUCCESS;
    };
    Surface s(cairo_image_surface_create_from_png_stream(read, &reader));
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("not a PNG picture");
    return s;
}

// Leaves the pixel format to cairo, unlike EncodePng.
void WritePng(cairo_surface_t* s, const std::string& file) {
    if (cairo_surface_write_to_png(s, file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(file + ": cannot write the picture");
}

} // namespace Raster
