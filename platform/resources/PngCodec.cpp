/*
 * Turns PNG bytes into Texture2D pixels and back, using libpng's simplified API to read and its
 * row-by-row API to write. SavePng calls EncodePng, which calls EncodeRows, and libpng hands the
 * compressed bytes back through OnWrite into a vector. One WriteState carries both that vector and
 * the error text, so the write and error callbacks receive the same object. An empty vector is the
 * failure signal between EncodePng and SavePng.
 */
#include "platform/resources/PngCodec.h"

#include "platform/core/Log.h"
#include "platform/core/Texture2D.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

std::shared_ptr<Texture2D> DecodePng(const void* data, std::size_t size, std::string name,
                                     std::string* error) {
    // Sets the reason only on failure; after a successful decode the caller's string is left as it
    // was.
    auto fail = [&](std::string why) -> std::shared_ptr<Texture2D> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    // The size test must come first, because the signature check reads eight bytes.
    if (!data || size < 8 || png_sig_cmp(static_cast<png_const_bytep>(data), 0, 8) != 0)
        return fail("not a PNG picture");
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size))
        return fail(std::string("bad PNG: ") + image.message);
    // The header alone gives the size, so this runs before the pixel buffer is allocated. At the
    // limit the buffer is 8192 x 8192 x 4 = 268,435,456 bytes, and both sides fit an int.
    if (image.width == 0 || image.height == 0 || image.width > kMaxPngSide || image.height > kMaxPngSide) {
        const std::string why = "PNG size " + std::to_string(image.width) + "x" +
                                std::to_string(image.height) + " is outside 1.." +
                                std::to_string(kMaxPngSide);
        png_image_free(&image);
        return fail(why);
    }
    // Must be set between the two read calls: libpng then converts grey, palette or RGB input to
    // four bytes a pixel, with alpha 255 where the file has none.
    image.format = PNG_FORMAT_RGBA;
    const int w = static_cast<int>(image.width), h = static_cast<int>(image.height);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    // A row stride of 0 means tightly packed rows, which matches the size of the buffer.
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        const std::string why = std::string("bad PNG data: ") + image.message;
        png_image_free(&image);
        return fail(why);
    }
    return std::make_shared<Texture2D>(w, h, std::move(pixels), std::move(name));
}

namespace {
struct WriteState {
    std::vector<std::uint8_t>* out;
    char message[200];
};

void OnWrite(png_structp png, png_bytep bytes, png_size_t length) {
    auto* state = static_cast<WriteState*>(png_get_io_ptr(png));
    state->out->insert(state->out->end(), bytes, bytes + length);
}
void OnFlush(png_structp) {}
// libpng does not allow an error handler to return, so this one jumps to the setjmp in EncodeRows.
// The text is copied first, cut to 199 characters if longer.
void OnError(png_structp png, png_const_charp message) {
    auto* state = static_cast<WriteState*>(png_get_error_ptr(png));
    std::snprintf(state->message, sizeof state->message, "%s", message);
    png_longjmp(png, 1);
}
void OnWarning(png_structp, png_const_charp) {}

// Kept free of objects with destructors between setjmp and the calls that may jump back to it.
bool EncodeRows(const std::uint8_t* pixels, int w, int h, bool rgb, std::vector<std::uint8_t>& rowBuffer,
                WriteState& state) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &state, OnError, OnWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // An error in a later libpng call resumes here with a nonzero value. Both pointers were set
    // before setjmp and are not changed before such a jump, so they can still be used to free the
    // structs.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    // OnFlush does nothing but must be passed: given null, libpng falls back to a flush that
    // treats the state pointer as a FILE.
    png_set_write_fn(png, &state, OnWrite, OnFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8,
                 rgb ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Level 1 with the "sub" filter: about 4x faster than the defaults for a few percent more bytes.
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_write_info(png, info);
    // The source has four bytes a pixel even for RGB output. With w = 2 a row is 8 bytes, packed
    // to 6 in rowBuffer.
    const std::size_t stride = static_cast<std::size_t>(w) * 4;
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* row = pixels + stride * static_cast<std::size_t>(y);
        if (rgb) {
            std::uint8_t* dst = rowBuffer.data();
            for (int x = 0; x < w; ++x, row += 4, dst += 3) {
                dst[0] = row[0];
                dst[1] = row[1];
                dst[2] = row[2];
            }
            png_write_row(png, rowBuffer.data());
        } else {
            // libpng copies the row before filtering it, so the texture's pixels stay unchanged
            // despite the cast.
            png_write_row(png, const_cast<png_bytep>(row));
        }
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}
} // namespace

std::vector<std::uint8_t> EncodePng(const Texture2D& texture, PngChannels channels) {
    std::vector<std::uint8_t> out;
    const int w = texture.Width(), h = texture.Height();
    if (w <= 0 || h <= 0) {
        Log::Error("EncodePng: empty picture " + texture.Name());
        return out;
    }
    // A starting guess of one byte a pixel, a quarter of the raw size; the vector still grows if
    // needed.
    out.reserve(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    std::vector<std::uint8_t> rowBuffer(static_cast<std::size_t>(w) * 3);
    // The message starts zeroed, so an empty one later means EncodeRows failed without OnError
    // having run.
    WriteState state{&out, {}};
    if (!EncodeRows(texture.Pixels().data(), w, h, channels == PngChannels::Rgb, rowBuffer, state)) {
        Log::Error(std::string("EncodePng: ") + (state.message[0] ? state.message : "libpng failed"));
        // Drops the bytes written before the error, so a partial PNG is not taken for a result.
        out.clear();
    }
    return out;
}

bool SavePng(const Texture2D& texture, const std::string& path, PngChannels channels) {
    // Encoding comes before any file is touched, so a failure here leaves an existing target
    // alone.
    const auto bytes = EncodePng(texture, channels);
    if (bytes.empty()) return false;
    namespace fs = std::filesystem;
    const fs::path target(path);
    fs::path temp = target;
    // Appended to the full name, so shot.png becomes shot.png.tmp in the same folder, where a
    // rename need not cross file systems.
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        // Stream errors stick, so this one test covers opening, writing and flushing.
        if (!out) {
            Log::Error("SavePng: cannot write " + temp.string());
            std::error_code ignored;
            fs::remove(temp, ignored);
            return false;
        }
    }
    std::error_code ec;
    // The stream was closed at the end of the block above, so the complete file is renamed.
    fs::rename(temp, target, ec);
    if (ec) {
        Log::Error("SavePng: cannot rename " + temp.string() + " to " + path + ": " + ec.message());
        fs::remove(temp, ec);
        return false;
    }
    return true;
}
