#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace baselib {

// Pure path-string helpers; both "/" and "\" count as separators.
class FilePathHelper {
public:
    // Every backslash becomes "/".
    static std::string PathNormalize(std::string_view str);
    // a/b/c.txt -> a/b; a bare file name -> "".
    static std::string GetDirectoryName(std::string_view path);
    static std::string GetFileName(std::string_view path);
    static std::string GetFileNameWithoutExtension(std::string_view path);
    // a/b.txt -> ".txt"; none -> "".
    static std::string GetFileExtension(std::string_view path);
    // A leading dot is added when missing; std::nullopt removes the extension.
    static std::string ReplaceFileExtension(std::string_view path, std::optional<std::string_view> extension);
};

} // namespace baselib
