/*
 * Splits and rebuilds path strings without touching the disk. The methods look for the last "/" or
 * "\" to separate folder from name, and for the last dot after it to find the extension. When a
 * part is absent they return an empty or unchanged string instead of an error.
 */
#include "baselib/util/FilePathHelper.h"

namespace baselib {

namespace {

size_t LastSeparator(std::string_view path) {
    return path.find_last_of("/\\");
}

// Position of the extension's dot within the file-name part, or npos.
size_t ExtensionDot(std::string_view path) {
    const size_t sep = LastSeparator(path);
    const size_t dot = path.rfind('.');
    // A dot before the last separator belongs to a folder: in "a.d/b" the dot is at 1 and the
    // separator at 3, so there is no extension.
    if (dot == std::string_view::npos || (sep != std::string_view::npos && dot < sep))
        return std::string_view::npos;
    return dot;
}

} // namespace

std::string FilePathHelper::PathNormalize(std::string_view str) {
    std::string s(str);
    for (char& c : s)
        if (c == '\\') c = '/';
    return s;
}

std::string FilePathHelper::GetDirectoryName(std::string_view path) {
    const size_t sep = LastSeparator(path);
    return sep == std::string_view::npos ? std::string() : std::string(path.substr(0, sep));
}

std::string FilePathHelper::GetFileName(std::string_view path) {
    const size_t sep = LastSeparator(path);
    return std::string(sep == std::string_view::npos ? path : path.substr(sep + 1));
}

std::string FilePathHelper::GetFileNameWithoutExtension(std::string_view path) {
    const std::string name = GetFileName(path);
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string FilePathHelper::GetFileExtension(std::string_view path) {
    const size_t dot = ExtensionDot(path);
    return dot == std::string_view::npos ? std::string() : std::string(path.substr(dot));
}

std::string FilePathHelper::ReplaceFileExtension(std::string_view path,
                                                 std::optional<std::string_view> extension) {
    const size_t dot = ExtensionDot(path);
    std::string result(dot == std::string_view::npos ? path : path.substr(0, dot));
    // An empty extension acts like std::nullopt: the old one is dropped and no lone dot is added.
    if (extension && !extension->empty()) {
        if (extension->front() != '.') result += '.';
        result += *extension;
    }
    return result;
}

} // namespace baselib
