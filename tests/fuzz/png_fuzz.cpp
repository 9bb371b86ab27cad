// PNG pictures, as found in sprite groups and loaded textures.
#include "platform/core/Texture2D.h"
#include "platform/resources/PngCodec.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    std::string error;
    auto texture = DecodePng(data, size, "fuzz.png", &error);
    if (!texture) return 0;
    // A decoded picture holds exactly its straight RGBA pixels.
    const auto expected = static_cast<std::size_t>(texture->Width()) * texture->Height() * 4;
    if (texture->Width() <= 0 || texture->Height() <= 0 || texture->Pixels().size() != expected) std::abort();
    return 0;
}
