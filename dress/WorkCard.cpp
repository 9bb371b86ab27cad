/*
 * Carries a saved outfit inside a PNG as text chunks and brings it back as a new work. Encode
 * makes the PNG and AddRecord attaches a format version and the serialized record; Read scans the
 * bytes under size limits, parses both texts and passes the record through DropUnknown. Import
 * builds on Read and stores the result under a fresh number, and ImportFile loads the bytes for
 * it. The catalogue in DressData must be loaded before reading, or else every worn part would
 * count as unknown.
 */
#include "dress/WorkCard.h"

#include "dress/AvatarDressDataSerializer.h"
#include "dress/DressData.h"
#include "dress/WorksData.h"
#include "frame/EnumName.h"
#include "platform/core/Texture2D.h"
#include "platform/render/PixelOps.h"
#include "platform/resources/PngChunks.h"
#include "platform/resources/PngCodec.h"
#include "platform/storage/SaveDocument.h"

#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace {
// Serves both as the key in the document and as the type name expected there, so changing it would
// make existing cards unreadable.
constexpr const char* kRecordKey = "AvatarDressData";
// Farther than any bubble can be dragged on a 1080 x 1080 avatar.
constexpr float kMaxPosition = 100000;

bool IsCategory(BigEquipType c) {
    const int n = static_cast<int>(c);
    return n >= kFirstBigEquipType && n <= kLastBigEquipType;
}

// Falls back to the number, because a category read from a card may lie outside the enum's range
// and have no name.
std::string CategoryName(BigEquipType c) {
    return IsCategory(c) ? EnumName(c) : "category " + std::to_string(static_cast<int>(c));
}

bool IsColorText(const std::string& s) {
    if (s.size() != 8) return false;
    for (char ch : s)
        if (!std::isxdigit(static_cast<unsigned char>(ch))) return false;
    return true;
}

bool ParseVersion(const std::string& text, int& version) {
    // At most nine digits, so the largest value, 999999999, fits an int and the sum below cannot
    // overflow. "0" parses but is refused at the end, as versions start at 1.
    if (text.empty() || text.size() > 9) return false;
    int v = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9') return false;
        v = v * 10 + (ch - '0');
    }
    version = v;
    return v >= 1;
}
} // namespace

std::string WorkCard::RecordText(const AvatarDressData& record) {
    // Registered here and in ReadRecordText, so neither relies on its caller having done it.
    AvatarDressDataSerializer::Register();
    SaveDocument doc;
    doc.Save(kRecordKey, record);
    return doc.Text();
}

bool WorkCard::ReadRecordText(std::string_view text, AvatarDressData& record, std::string* error) {
    AvatarDressDataSerializer::Register();
    SaveDocument doc;
    std::string why;
    if (!doc.Parse(text, &why)) {
        if (error) *error = "it is not a saved work: " + why;
        return false;
    }
    if (doc.TypeOf(kRecordKey) != kRecordKey) {
        if (error)
            *error = doc.TypeOf(kRecordKey).empty() ? "it holds no work" : "its work is of another type";
        return false;
    }
    // Loaded into a separate object, so a failure halfway leaves the caller's record as it was.
    AvatarDressData read;
    if (!doc.LoadInto(kRecordKey, read, &why)) {
        if (error) *error = "its work is not readable: " + why;
        return false;
    }
    record = std::move(read);
    return true;
}

std::vector<std::uint8_t> WorkCard::AddRecord(const std::vector<std::uint8_t>& png,
                                              const AvatarDressData& record) {
    return AddPngTextChunks(
        png, {{kVersionKeyword, std::to_string(kVersion)}, {kRecordKeyword, RecordText(record)}});
}

std::vector<std::uint8_t> WorkCard::Encode(const Texture2D& picture, const AvatarDressData& record) {
    // An opaque picture loses nothing without its alpha channel and encodes a quarter faster.
    const bool opaque = PixelOps::IsOpaque(picture.Pixels().data(), picture.Pixels().size() / 4);
    const auto png = EncodePng(picture, opaque ? PngChannels::Rgb : PngChannels::Rgba);
    if (png.empty()) return {};
    return AddRecord(png, record);
}

bool WorkCard::Read(const void* data, std::size_t size, Contents& out, std::string* error) {
    out = Contents{};
    // Clears out again on failure, because version, record or size may already have been filled
    // when a later check fails.
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        out = Contents{};
        return false;
    };
    PngScanLimits limits;
    // The limits go to the scan itself, so they apply before any text is parsed as a record.
    limits.maxFileBytes = kMaxFileBytes;
    limits.maxTextBytes = kMaxRecordBytes;
    limits.maxSide = kMaxSide;
    PngScan scan;
    std::string why;
    if (!ScanPng(data, size, {kRecordKeyword, kVersionKeyword}, limits, scan, &why)) return fail(why);
    const std::string* text = scan.Text(kRecordKeyword);
    const std::string* version = scan.Text(kVersionKeyword);
    if (!text) return fail("the picture carries no work (it is not a character card)");
    if (!version || !ParseVersion(*version, out.version)) return fail("the card has no valid format version");
    if (!ReadRecordText(*text, out.record, &why))
        return fail("the card's record cannot be used (" + why + ")");
    out.width = scan.width;
    out.height = scan.height;
    // Runs last, on a record that has been read completely; what it removes is reported but does
    // not make the read fail.
    out.dropped = DropUnknown(out.record);
    return true;
}

std::vector<std::string> WorkCard::DropUnknown(AvatarDressData& record) {
    std::vector<std::string> dropped;
    const DressData& dd = DressData::Instance();
    // A new map is built instead of editing the old one, which is held by a shared pointer and may
    // have other owners.
    auto parts = std::make_shared<AvatarDressData::BodyMap>();
    if (record.BodyDataDic) {
        for (const auto& [category, id] : *record.BodyDataDic) {
            if (!IsCategory(category)) {
                dropped.push_back(CategoryName(category) + " (part " + std::to_string(id) + ")");
                continue;
            }
            int kept = id;
            if (id != -1) {
                const DressUpJsonObject* row = dd.DressUpTableDic.Find(id);
                // The part must exist and belong to this category: an id from Mouth filed under
                // Clothes is reported and replaced by -1, the value for an empty category.
                if (!row || row->typeID != category) {
                    dropped.push_back("part " + std::to_string(id) + " in " + CategoryName(category));
                    kept = -1;
                }
            }
            (*parts)[category] = kept;
        }
    }
    // emplace does not overwrite, so kept parts stay and only the missing categories are added as
    // empty. Afterwards every category has an entry, even if the record came without a map.
    for (int c = kFirstBigEquipType; c <= kLastBigEquipType; ++c)
        parts->emplace(static_cast<BigEquipType>(c), -1);
    record.BodyDataDic = std::move(parts);

    for (auto it = record.ColorDataDic.begin(); it != record.ColorDataDic.end();) {
        if (!IsCategory(it->first)) {
            dropped.push_back("the colours of " + CategoryName(it->first));
            // erase returns the next element, so the iterator must not be advanced as well; the
            // loops below follow the same pattern.
            it = record.ColorDataDic.erase(it);
            continue;
        }
        for (auto layer = it->second.begin(); layer != it->second.end();) {
            // A layer needs an index of zero or more and exactly eight hex digits, such as
            // "FF8800FF"; "#FF8800" fails on both its length and its first character.
            if (layer->first < 0 || !IsColorText(layer->second)) {
                dropped.push_back("colour " + std::to_string(layer->first) + " of " +
                                  CategoryName(it->first));
                layer = it->second.erase(layer);
            } else {
                ++layer;
            }
        }
        ++it;
    }
    for (auto it = record.BodyVecDic.begin(); it != record.BodyVecDic.end();) {
        const AvatarVec2& v = it->second;
        const bool finite = std::isfinite(v.x) && std::isfinite(v.y) && std::fabs(v.x) <= kMaxPosition &&
                            std::fabs(v.y) <= kMaxPosition;
        // Only the Dialog category may keep a position; for any other, even a sensible one is
        // dropped and reported.
        if (it->first != BigEquipType::Dialog || !finite) {
            dropped.push_back("the position of " + CategoryName(it->first));
            it = record.BodyVecDic.erase(it);
        } else {
            ++it;
        }
    }
    return dropped;
}

bool WorkCard::Import(const void* data, std::size_t size, Imported& out, std::string* error) {
    out = Imported{};
    Contents card;
    if (!Read(data, size, card, error)) return false;
    AvatarDressData& record = card.record;
    // Kept before roleID is overwritten, because the default name below is recognised by the old
    // number.
    const int oldNumber = record.roleID;
    auto& works = WorksData::Instance();
    const int number = works.NextRoleID();
    // A default name follows the new number: with old number 7 and new number 12, "Unnamed-7"
    // becomes "Unnamed-12". A name the user chose is kept, and so is "Unnamed-3" on that card,
    // since it does not match 7.
    if (record.roleName.empty() || record.roleName == "Unnamed-" + std::to_string(oldNumber))
        record.roleName = "Unnamed-" + std::to_string(number);
    record.roleID = number;
    record.SaveNameID = 0;
    // The counter first, as every new work does: a crash in between never lets a later work take this
    // number's file.
    if (!works.SetDressSaveRoleID(number) || !works.SaveAvatarDressData(number, record)) {
        if (error) *error = "the work could not be stored";
        return false;
    }
    out.roleID = number;
    out.dropped = std::move(card.dropped);
    return true;
}

bool WorkCard::ReadFileBytes(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& out,
                             std::string* error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const auto status = fs::status(path, ec);
    if (ec || !fs::exists(status)) {
        if (error) *error = "no such file";
        return false;
    }
    if (!fs::is_regular_file(status)) {
        if (error) *error = "it is not a file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "it cannot be read";
        return false;
    }
    out.clear();
    char buffer[65536];
    // The last block is usually short: read then reports failure although gcount is above zero,
    // and without the second test the end of the file would be lost.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        // Checked before the block is added, so the vector never grows past maxBytes; a file of
        // exactly maxBytes is accepted. Counting what is read also covers a file that grows
        // meanwhile.
        if (out.size() + static_cast<std::size_t>(in.gcount()) > maxBytes) {
            if (error) *error = "the file is larger than " + std::to_string(maxBytes >> 20) + " MiB";
            out.clear();
            return false;
        }
        out.insert(out.end(), buffer, buffer + in.gcount());
    }
    // The loop ends in the same way at the end of the file and on a read error; only bad() tells
    // them apart, and a partial result is thrown away.
    if (in.bad()) {
        if (error) *error = "it cannot be read";
        out.clear();
        return false;
    }
    return true;
}

bool WorkCard::ImportFile(const std::string& path, Imported& out, std::string* error) {
    std::vector<std::uint8_t> bytes;
    if (!ReadFileBytes(path, kMaxFileBytes, bytes, error)) return false;
    return Import(bytes.data(), bytes.size(), out, error);
}

std::string WorkCard::DroppedSummary(const std::vector<std::string>& dropped) {
    if (dropped.empty()) return {};
    std::string line = "Left out what this version does not know: ";
    // Lists at most three entries and counts the rest: five dropped items give three names
    // followed by " and 2 more".
    for (std::size_t i = 0; i < dropped.size() && i < 3; ++i)
        line += (i ? ", " : "") + dropped[i];
    if (dropped.size() > 3) line += " and " + std::to_string(dropped.size() - 3) + " more";
    return line;
}
