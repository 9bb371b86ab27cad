#pragma once
// PNG reading and writing for pictures in memory (Texture2D is straight RGBA8, rows top to bottom).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Texture2D;

enum class PngChannels { Rgba, Rgb };

// Pictures larger than this on either side are refused when decoding, so a hostile or broken file
// cannot make the loader allocate gigabytes.
inline constexpr int kMaxPngSide = 8192;

// Decodes a PNG held in memory. On failure returns nullptr and, when `error` is given, a one-line reason.
std::shared_ptr<Texture2D> DecodePng(const void* data, std::size_t size, std::string name = {},
                                     std::string* error = nullptr);

// Encodes a picture as PNG. Rgb drops the alpha channel. Tuned for speed (fast deflate level, the
// cheap "sub" row filter): a screenshot is written once and rarely archived. Returns empty on failure.
std::vector<std::uint8_t> EncodePng(const Texture2D& texture, PngChannels channels = PngChannels::Rgba);

// Encodes and writes the file (through a temporary file renamed over the target, so a failed write
// never leaves a torn picture). Logs and returns false on failure.
bool SavePng(const Texture2D& texture, const std::string& path, PngChannels channels = PngChannels::Rgba);
