#pragma once
// Turns the art sources and the dress tables into the runtime sprite groups: one item group per part
// sprite, the thumbnail groups of the screens, and one icon group per category.
#include "tools/packer/Catalogue.h"
#include "tools/packer/Raster.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct PackerOptions {
    std::filesystem::path artDir;   // holds parts/ (1080 x 1080 canvases) and ui/<Group>/
    std::filesystem::path tableDir; // the dress tables
    std::filesystem::path outDir;   // gets item/ and thumb/
    std::filesystem::path sheetDir; // when set, the contact sheets are written there
    int jobs = 2;
    std::filesystem::path iconFile; // when set, the desktop icon (PNG, iconSize square) is written there
    int iconSize = 256;
};

class Packer {
public:
    explicit Packer(PackerOptions options);
    // Throws std::runtime_error with a message naming the offending file or row.
    void Run();

    // The colour a category's layer gets in grid icons and on the contact sheet's swapped part.
    static Rgba IconColor(int category, size_t layer);
    // The colours the app paints on the first character.
    static std::vector<Rgba> RoleColors(int category);

private:
    struct SpriteSource {
        std::filesystem::path file;
        PixelRect bounds;          // visible pixels on the file's canvas, known after packing the item groups
        int width = 0, height = 0; // the file's canvas
    };

    void ScanArt();
    void CheckRows() const;
    void PackItems();
    void PackUi();
    void PackIcons();
    void RemoveStaleGroups() const;
    void WriteSheets();
    void WriteIcon();
    // The first character's parts by category (-1 for none) and the colours the app paints on them.
    std::map<int, int> InitialOutfit() const;
    std::map<int, std::vector<Rgba>> InitialColors(const std::map<int, int>& outfit) const;
    // The outfit drawn in drawing order, each sprite taken from `small`; on the cream of the screens
    // unless `transparent`.
    Surface Compose(const std::map<int, int>& outfit, const std::map<int, std::vector<Rgba>>& colors,
                    const std::map<std::string, Surface>& small, int size, bool transparent = false) const;

    PackerOptions m_options;
    Catalogue m_catalogue;
    std::map<std::string, SpriteSource> m_items;                              // by sprite name
    std::map<std::string, std::map<std::string, std::filesystem::path>> m_ui; // group -> name -> file
};
