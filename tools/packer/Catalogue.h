#pragma once
// The dress tables as the packer and the content test see them: the four tables of the part catalogue,
// loaded from a folder of table files, with the checks the app relies on.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

struct CataloguePart {
    int id = 0;
    bool hasGroup = false;
    std::vector<std::string> groupID;
    int typeID = 0;
    int layerIndex = 0;
    int isPictureName = 0; // 0 layers only, 1 main image named by the id, 2 the category's remove item
    int colorType = 0;
    int unlockType = 0;
    bool isActive = true;
};

struct CataloguePath {
    int id = 0;
    std::string path;
    int typeID = 0;
};

struct CatalogueColor {
    int id = 0;
    std::string colorLabel;
};

class Catalogue {
public:
    static constexpr int BodyType = 1;
    static constexpr int FirstBodyId = 220101; // the body a new work starts with
    static constexpr int DialogType = 15;
    static constexpr int BackgroundType = 16;
    static constexpr int NormalModel = 1;
    static constexpr int DeleteModel = 2;

    // Loads deploy_dressup, filepath, total_color and global from `tableDir` (files "<name>.txt").
    // Throws std::runtime_error naming the file for an unreadable file, a bad row or a duplicate key.
    static Catalogue Load(const std::filesystem::path& tableDir);

    // The faults that would break the app: a missing category row, an empty category, no part 220101 in
    // the body category, a missing global key or a non-decimal id in one. Empty when all is well.
    std::vector<std::string> Check() const;

    // Item sprites a part row draws with: its layers, its id for a main image, "<id>a" for a bubble.
    std::vector<std::string> ItemSprites(const CataloguePart& part) const;
    // The thumbnail group holding the part's grid icon (its category's path), empty for remove rows.
    std::string IconGroup(const CataloguePart& part) const;

    const CataloguePart* Part(int id) const;
    const CataloguePath* Path(int category) const;
    std::string Global(const std::string& key) const;
    // Splits a global list at "#"; pieces that are not decimal integers throw std::runtime_error.
    std::vector<int> GlobalIds(const std::string& key) const;
    // Categories 1 to 16 in drawing order, as the avatar view sorts them (by the first row's layerIndex).
    std::vector<int> DrawingOrder() const;

    std::vector<CataloguePart> parts;
    std::vector<CataloguePath> paths;
    std::vector<CatalogueColor> colors;
    std::map<std::string, std::string> globals;
};

// Parses "RRGGBB" or "RRGGBBAA" hexadecimal text; false when it is not a colour.
bool ParseColorText(const std::string& text, unsigned char rgba[4]);
