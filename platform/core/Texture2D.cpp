/*
 * Creates textures whose buffer is checked against their size, and raises the version when write
 * access is handed out.
 */
#include "platform/core/Texture2D.h"

#include <atomic>
#include <stdexcept>

namespace {
std::uint64_t NextTextureId() {
    // Atomic, so that textures made on different threads still get different ids.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}
} // namespace

// Negative sizes count as 0 for the allocation; the constructor called here then throws on them.
Texture2D::Texture2D(int width, int height, std::string name)
    : Texture2D(width, height,
                std::vector<std::uint8_t>(static_cast<std::size_t>(width > 0 ? width : 0) *
                                          static_cast<std::size_t>(height > 0 ? height : 0) * 4),
                std::move(name)) {}

Texture2D::Texture2D(int width, int height, std::vector<std::uint8_t> rgba, std::string name)
    : width_(width), height_(height), name_(std::move(name)), id_(NextTextureId()), pixels_(std::move(rgba)) {
    if (width < 0 || height < 0 ||
        pixels_.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        throw std::invalid_argument("Texture2D: pixel buffer does not match " + std::to_string(width) + "x" +
                                    std::to_string(height));
}

// The version rises before the caller writes, so later writes through a kept reference need
// MarkChanged.
std::vector<std::uint8_t>& Texture2D::MutablePixels() {
    ++version_;
    return pixels_;
}
