#pragma once
// The chunk stream of a PNG file, for the text chunks an app keeps beside the picture (see PngCodec for
// the pixels). ScanPng walks a whole file strictly without decoding the picture: the signature, IHDR
// first with a size inside the limits, every chunk's length and CRC, IEND last with nothing after it.
// It collects the text chunks (tEXt, and iTXt without compression) whose keyword the caller asks for;
// other chunks are only checked. AddPngTextChunks puts iTXt chunks (UTF-8 text, uncompressed) right
// after IHDR of an encoded PNG. Pure functions, any thread.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct PngTextChunk {
    std::string keyword; // 1 to 79 printable ASCII characters
    std::string text;
};

struct PngScanLimits {
    std::size_t maxFileBytes = 64u << 20;
    // The largest text of a wanted chunk.
    std::size_t maxTextBytes = 256u << 10;
    int maxSide = 4096;
};

struct PngScan {
    int width = 0;
    int height = 0;
    // The wanted text chunks in file order; a keyword appears at most once.
    std::vector<PngTextChunk> texts;

    // The text of `keyword`, or nullptr when the file has none.
    const std::string* Text(const std::string& keyword) const;
};

// False with a one-line reason when the bytes are not a whole, well-formed PNG within the limits, or a
// wanted chunk is compressed, malformed, too long or repeated.
bool ScanPng(const void* data, std::size_t size, const std::vector<std::string>& wantedKeywords,
             const PngScanLimits& limits, PngScan& out, std::string* error = nullptr);

// The PNG with the chunks added after IHDR; empty when `png` does not start with a PNG signature and an
// IHDR chunk, or a keyword is not 1 to 79 printable ASCII characters.
std::vector<std::uint8_t> AddPngTextChunks(const std::vector<std::uint8_t>& png,
                                           const std::vector<PngTextChunk>& chunks);
