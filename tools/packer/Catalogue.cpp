/*
 * Reads the four dress tables into one in-memory catalogue and answers questions about it. Loading
 * goes through a row walker that adds the file and line to whatever a row handler throws, so the
 * handlers only describe the fault. Loading stops at the first bad row, whereas the check of rules
 * that span rows and tables runs on a loaded catalogue and gathers its findings in a list. The
 * lookups read the loaded rows directly, and the check, icon and global-list code builds on them.
 */
#include "tools/packer/Catalogue.h"

#include "tools/packer/TableText.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

namespace {

// An absent field takes the fallback, but a present one must be a JSON integer: 3.0 or "3" throws
// instead of being converted.
int IntField(const nlohmann::json& row, const char* key, int fallback) {
    auto it = row.find(key);
    if (it == row.end()) return fallback;
    if (!it->is_number_integer())
        throw std::runtime_error(std::string("field ") + key + " is not an integer");
    return it->get<int>();
}

// An absent field reads as empty text, and the caller decides whether that is acceptable: a
// missing path is kept, a missing colorLabel then fails as a colour.
std::string StringField(const nlohmann::json& row, const char* key) {
    auto it = row.find(key);
    if (it == row.end()) return {};
    if (!it->is_string()) throw std::runtime_error(std::string("field ") + key + " is not a string");
    return it->get<std::string>();
}

// The file is read before the try block, so errors from ReadRows pass through as they are; only
// errors thrown by fn get the file and line put in front.
template <typename Fn> void ForRows(const std::filesystem::path& file, Fn&& fn) {
    auto rows = TableText::ReadRows(file);
    for (size_t i = 0; i < rows.size(); ++i) {
        try {
            fn(rows[i]);
        } catch (const std::exception& e) {
            throw std::runtime_error(file.string() + ":" + std::to_string(i + 2) + ": " + e.what());
        }
    }
}

// At most nine digits are accepted, so the largest value is 999999999 and std::stoi cannot
// overflow an int on text that passes. Empty text and a lone "-" fail because no digit follows
// start.
bool IsDecimal(const std::string& s) {
    size_t start = (!s.empty() && s[0] == '-') ? 1 : 0;
    return s.size() > start && s.size() - start < 10 &&
           std::all_of(s.begin() + start, s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Empty pieces are kept: "220101#" gives "220101" and "", and empty text gives one empty piece.
// Callers rely on this to notice a stray separator or an empty list.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t end = text.find(sep, start);
        out.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return out;
        start = end + 1;
    }
}

} // namespace

// Length and digits are checked before the first write, so rgba is untouched when the result is
// false and std::stoi meets only hexadecimal pairs.
bool ParseColorText(const std::string& text, unsigned char rgba[4]) {
    if (text.size() != 6 && text.size() != 8) return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    // Set before the loop, which overwrites it only for eight digits: "FF9EB5" gives 255, 158,
    // 181, 255, while "FF9EB5AA" ends in 170.
    rgba[3] = 255;
    for (size_t i = 0; i < text.size() / 2; ++i)
        rgba[i] = static_cast<unsigned char>(std::stoi(text.substr(i * 2, 2), nullptr, 16));
    return true;
}

Catalogue Catalogue::Load(const std::filesystem::path& dir) {
    Catalogue c;
    std::set<int> seen;
    auto file = dir / "deploy_dressup.txt";
    ForRows(file, [&](const nlohmann::json& row) {
        CataloguePart p;
        p.id = IntField(row, "ID", 0);
        // A row without an ID counts as 0, so a second such row is refused as a duplicate.
        if (!seen.insert(p.id).second) throw std::runtime_error("duplicate ID " + std::to_string(p.id));
        if (auto it = row.find("groupID"); it != row.end()) {
            if (!it->is_array()) throw std::runtime_error("groupID is not an array");
            // Set even for an empty array, because ItemSprites treats a bubble with an empty
            // groupID differently from one with no groupID.
            p.hasGroup = true;
            for (const auto& e : *it) {
                if (!e.is_string()) throw std::runtime_error("groupID holds a non-string");
                p.groupID.push_back(e.get<std::string>());
            }
        }
        p.typeID = IntField(row, "typeID", 0);
        p.layerIndex = IntField(row, "layerIndex", 0);
        p.isPictureName = IntField(row, "isPictureName", 0);
        p.colorType = IntField(row, "colorType", 0);
        p.unlockType = IntField(row, "unlockType", 0);
        if (auto it = row.find("isActive"); it != row.end()) {
            if (!it->is_boolean()) throw std::runtime_error("isActive is not a boolean");
            p.isActive = it->get<bool>();
        }
        c.parts.push_back(std::move(p));
    });
    // Ids must be unique only within one table, so the set starts empty for each: category 1 and
    // colour 1 can both exist.
    seen.clear();
    ForRows(dir / "filepath.txt", [&](const nlohmann::json& row) {
        CataloguePath p{IntField(row, "ID", 0), StringField(row, "path"), IntField(row, "typeID", 0)};
        if (!seen.insert(p.id).second) throw std::runtime_error("duplicate ID " + std::to_string(p.id));
        c.paths.push_back(std::move(p));
    });
    seen.clear();
    ForRows(dir / "total_color.txt", [&](const nlohmann::json& row) {
        CatalogueColor col{IntField(row, "ID", 0), StringField(row, "colorLabel")};
        if (!seen.insert(col.id).second) throw std::runtime_error("duplicate ID " + std::to_string(col.id));
        unsigned char rgba[4];
        if (!ParseColorText(col.colorLabel, rgba))
            throw std::runtime_error("colorLabel \"" + col.colorLabel + "\" is not a colour");
        c.colors.push_back(std::move(col));
    });
    ForRows(dir / "global.txt", [&](const nlohmann::json& row) {
        std::string key = StringField(row, "stringID");
        if (c.globals.count(key)) throw std::runtime_error("duplicate stringID " + key);
        c.globals[key] = StringField(row, "param");
    });
    return c;
}

// Adds one message per fault and carries on, so a single run shows them all. A missing row or key
// is reported once, and the tests on its contents are then skipped.
std::vector<std::string> Catalogue::Check() const {
    std::vector<std::string> errors;
    for (int cat = 1; cat <= 16; ++cat) {
        // Path searches by row id while parts refer to a category by typeID, so the two numbers in
        // a filepath row have to agree.
        const CataloguePath* p = Path(cat);
        if (!p)
            errors.push_back("filepath has no row for category " + std::to_string(cat));
        else if (p->typeID != cat)
            errors.push_back("filepath row " + std::to_string(cat) + " has typeID " +
                             std::to_string(p->typeID));
        if (std::none_of(parts.begin(), parts.end(),
                         [cat](const CataloguePart& x) { return x.typeID == cat; }))
            errors.push_back("deploy_dressup has no part in category " + std::to_string(cat));
    }
    if (const CataloguePath* p = Path(BodyType); p && p->path != "1_body")
        errors.push_back("the body category's path must be 1_body");
    if (const CataloguePath* p = Path(DialogType); p && p->path != "15_dialog")
        errors.push_back("the dialog category's path must be 15_dialog");
    const CataloguePart* body = Part(FirstBodyId);
    if (!body || body->typeID != BodyType)
        errors.push_back("deploy_dressup has no part 220101 in the body category");
    for (const auto& part : parts)
        if (part.typeID < 1 || part.typeID > 16)
            errors.push_back("part " + std::to_string(part.id) + " has category " +
                             std::to_string(part.typeID));
    for (const char* key : {"initialcharacter", "randomtype", "randommusthave", "praiseandreward"}) {
        if (!globals.count(key)) {
            errors.push_back(std::string("global has no key ") + key);
            // Without this, the empty text Global returns for a missing key would split into one
            // empty piece and be reported a second time.
            continue;
        }
        for (const auto& piece : Split(Global(key), '#'))
            if (!IsDecimal(piece))
                errors.push_back(std::string("global ") + key + " holds \"" + piece + "\", not a decimal id");
    }
    if (!globals.count("randomcolor")) {
        errors.push_back("global has no key randomcolor");
    } else {
        for (const auto& piece : Split(Global("randomcolor"), '#')) {
            unsigned char rgba[4];
            if (!ParseColorText(piece, rgba))
                errors.push_back("global randomcolor holds \"" + piece + "\", not a colour");
        }
    }
    return errors;
}

// The names come in a fixed order: main image, bubble, then layers. Part 221501 of category 15
// with layer "s15" and isPictureName 0 gives "221501a", "s15".
std::vector<std::string> Catalogue::ItemSprites(const CataloguePart& part) const {
    std::vector<std::string> names;
    if (part.isPictureName == NormalModel) names.push_back(std::to_string(part.id));
    if (part.hasGroup) {
        if (part.typeID == DialogType) names.push_back(std::to_string(part.id) + "a");
        names.insert(names.end(), part.groupID.begin(), part.groupID.end());
    }
    return names;
}

// The result is also empty when the category has no filepath row.
std::string Catalogue::IconGroup(const CataloguePart& part) const {
    if (part.isPictureName == DeleteModel) return {};
    const CataloguePath* p = Path(part.typeID);
    return p ? p->path : std::string();
}

// The pointer leads into the parts vector, so it is valid only until that vector changes or the
// catalogue is destroyed.
const CataloguePart* Catalogue::Part(int id) const {
    for (const auto& p : parts)
        if (p.id == id) return &p;
    return nullptr;
}

const CataloguePath* Catalogue::Path(int category) const {
    for (const auto& p : paths)
        if (p.id == category) return &p;
    return nullptr;
}

std::string Catalogue::Global(const std::string& key) const {
    auto it = globals.find(key);
    return it == globals.end() ? std::string() : it->second;
}

// A missing or empty key throws too, since splitting empty text gives one empty piece, which is
// not decimal.
std::vector<int> Catalogue::GlobalIds(const std::string& key) const {
    std::vector<int> ids;
    for (const auto& piece : Split(Global(key), '#')) {
        if (!IsDecimal(piece))
            throw std::runtime_error("global " + key + " holds \"" + piece + "\", not a decimal id");
        ids.push_back(std::stoi(piece));
    }
    return ids;
}

// The sort is not stable, and that shows in the result: if categories 1, 2 and 3 have layers 2, 2,
// 1 and the others are higher, swapping 1 with 3 gives 3, 2, 1, where a stable sort would give 3,
// 1, 2. Replacing it would change the order of ties.
std::vector<int> Catalogue::DrawingOrder() const {
    std::vector<int> order;
    for (int i = 1; i <= 16; ++i)
        order.push_back(i);
    auto layer = [this](int cat) {
        // Only the first row of a category counts, in table order; a different layerIndex on later
        // rows has no effect. A category with no rows sorts as 0.
        for (const auto& p : parts)
            if (p.typeID == cat) return p.layerIndex;
        return 0;
    };
    // The same exchange sort the avatar view uses, so equal indices come out in the same order.
    for (int i = 0; i < 15; ++i)
        for (int j = i + 1; j < 16; ++j)
            if (layer(order[j]) < layer(order[i])) std::swap(order[i], order[j]);
    return order;
}
