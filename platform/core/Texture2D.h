#pragma once
// A picture in memory: straight (not premultiplied) RGBA8 pixels, rows top to bottom. Shared by every
// sprite and image that shows it; the renderer uploads it once and again only when Version() changes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Texture2D {
public:
    Texture2D(int width, int height, std::string name = {});
    Texture2D(int width, int height, std::vector<std::uint8_t> rgba, std::string name = {});

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::string& Name() const { return name_; }
    // A process-wide unique number, used as a cache key by the renderer.
    std::uint64_t Id() const { return id_; }
    // Bumped by every change of the pixels, so that cached GPU copies know they are stale.
    std::uint64_t Version() const { return version_; }

    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    // Gives write access to the pixels and marks the texture changed.
    std::vector<std::uint8_t>& MutablePixels();
    void MarkChanged() { ++version_; }

private:
    int width_ = 0, height_ = 0;
    std::string name_;
    std::uint64_t id_ = 0;
    std::uint64_t version_ = 1;
    std::vector<std::uint8_t> pixels_;
};
