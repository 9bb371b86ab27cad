#pragma once
// Small UTF-8 helpers for text editing and measuring: positions are counted in code points.
#include <cstdint>
#include <string>
#include <string_view>

namespace Utf8 {
// Decodes the code point at `i` and advances `i` past it. Returns false (advancing one byte) for an
// invalid or truncated sequence, an overlong form, a surrogate or a value above U+10FFFF.
bool Next(std::string_view s, std::size_t& i, char32_t& cp);
// The input with every invalid sequence removed; `dropped` tells whether anything was.
std::string Sanitize(std::string_view s, bool* dropped = nullptr);
// Code points in a valid string (each invalid byte counts as one).
int Length(std::string_view s);
// Byte offset of code point `index` (clamped to the string's end).
std::size_t Offset(std::string_view s, int index);
void Append(std::string& out, char32_t cp);
} // namespace Utf8
