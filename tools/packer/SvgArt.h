#pragma once
// One SVG art source. Its sprites are the elements whose id starts with "L_" (the rest of the id is the
// sprite name); a file without such elements is one sprite named after the file.
#include "tools/packer/Raster.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

typedef struct _RsvgHandle RsvgHandle;

class SvgArt {
public:
    // Throws std::runtime_error naming the file when it does not parse or has no size in pixels.
    explicit SvgArt(const std::filesystem::path& file);
    ~SvgArt();
    SvgArt(const SvgArt&) = delete;
    SvgArt& operator=(const SvgArt&) = delete;

    const std::filesystem::path& File() const { return m_file; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    const std::vector<std::string>& Sprites() const { return m_sprites; }

    // Renders a sprite of this file, scaled by `scale`, with the canvas origin at (dx, dy) of `target`.
    void Render(const std::string& sprite, cairo_surface_t* target, double scale = 1.0, double dx = 0,
                double dy = 0) const;

private:
    std::filesystem::path m_file;
    RsvgHandle* m_handle = nullptr;
    int m_width = 0, m_height = 0;
    bool m_wholeFile = false;
    std::vector<std::string> m_sprites;
};
