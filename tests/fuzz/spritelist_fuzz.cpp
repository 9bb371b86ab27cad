// The sprite list of a sprite group ("sprites.json", each sprite's untrimmed size and trim offset):
// fuzzed inside a valid archive, since a mutated archive rarely gets past its checksums.
#include "platform/core/Sprite.h"
#include "platform/core/Texture2D.h"
#include "platform/resources/PngCodec.h"
#include "platform/resources/SpriteGroup.h"
#include "tests/fuzz/FuzzSupport.h"

#include <zip.h>

#include <cstdio>
#include <vector>

namespace {
std::vector<std::uint8_t> Png(int w, int h) {
    return EncodePng(Texture2D(w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4, 200)));
}

// A stored (uncompressed) archive of the two pictures and `list` as sprites.json, built in memory.
std::vector<std::uint8_t> Archive(const std::uint8_t* list, std::size_t size) {
    static const std::vector<std::uint8_t> a = Png(3, 2), b = Png(1, 4);
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_source_keep(out);
    zip_t* z = zip_open_from_source(out, ZIP_TRUNCATE, &error);
    auto add = [z](const char* name, const void* bytes, std::size_t n) {
        zip_source_t* s = zip_source_buffer(z, bytes, n, 0);
        const zip_int64_t i = zip_file_add(z, name, s, ZIP_FL_OVERWRITE);
        zip_set_file_compression(z, static_cast<zip_uint64_t>(i), ZIP_CM_STORE, 0);
    };
    add("A.png", a.data(), a.size());
    add("B.png", b.data(), b.size());
    add("sprites.json", list, size);
    zip_close(z);
    std::vector<std::uint8_t> bytes;
    if (zip_source_open(out) == 0) {
        zip_source_seek(out, 0, SEEK_END);
        bytes.resize(static_cast<std::size_t>(zip_source_tell(out)));
        zip_source_seek(out, 0, SEEK_SET);
        zip_source_read(out, bytes.data(), bytes.size());
        zip_source_close(out);
    }
    zip_source_free(out);
    zip_error_fini(&error);
    return bytes;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    auto group = SpriteGroup::FromBytes(Archive(data, size), "fuzz");
    if (!group) return 0;
    for (const char* name : {"A", "B"})
        if (auto sprite = group->GetSprite(name)) static_cast<void>(sprite->size.x + sprite->trimOffset.y);
    return 0;
}
