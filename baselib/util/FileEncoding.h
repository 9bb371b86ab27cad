#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace baselib {

// Text encodings of the file helpers. UTF8 writes a byte-order mark; Default is the platform's default
// text encoding, UTF-8 without a mark.
enum class TextEncoding { UTF8, UTF16LE, UTF16BE, Default };

// Guesses the text encoding of a file's bytes.
class FileEncoding {
public:
    // Throws std::runtime_error when the file cannot be opened, and what IsUTF8Bytes throws.
    static TextEncoding GetType(const std::string& path);
    static TextEncoding GetType(std::istream& fs);
    // A lenient shape check of UTF-8 (lead bytes of up to 6 bytes, overlong forms and surrogates pass).
    // Throws std::runtime_error("非预期的byte格式") when the data stops inside a character.
    static bool IsUTF8Bytes(const std::vector<uint8_t>& data);
};

// Converters between UTF-8 text and the encodings' bytes. Malformed input becomes U+FFFD.
std::string EncodeText(std::string_view utf8, TextEncoding encoding, bool withMark);
std::string DecodeText(std::string_view bytes, TextEncoding encoding);

} // namespace baselib
