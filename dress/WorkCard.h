#pragma once
// Character cards: an exported picture that carries its work. The card is a PNG whose iTXt chunk
// "zandoro.work" holds the work's record as the text of a saved work's file (docs/dress-records.md), and
// whose chunk "zandoro.card" holds the card format's version (a decimal number, 1 today). A card is
// untrusted input: Read accepts a whole, well-formed PNG of at most 64 MiB and 4096 pixels a side with
// exactly one record of at most 256 KiB and a version of 1 or more (a later version's record is read by
// name like any record, so a newer card still opens), and then keeps only what this build's catalogue
// knows (see DropUnknown). Every refusal is one line saying why. Main thread only (the catalogue).
#include "dress/AvatarDressData.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Texture2D;

class WorkCard {
public:
    static constexpr const char* kRecordKeyword = "zandoro.work";
    static constexpr const char* kVersionKeyword = "zandoro.card";
    static constexpr int kVersion = 1;
    static constexpr std::size_t kMaxFileBytes = 64u << 20;
    static constexpr std::size_t kMaxRecordBytes = 256u << 10;
    static constexpr int kMaxSide = 4096;

    // The text of a saved work's file holding `record` (what the card carries).
    static std::string RecordText(const AvatarDressData& record);
    // Reads a work from the text of a saved work's file; false with the reason when it is not one.
    static bool ReadRecordText(std::string_view text, AvatarDressData& record, std::string* error = nullptr);

    // The encoded PNG with the record and the version added; empty when `png` is not an encoded PNG.
    static std::vector<std::uint8_t> AddRecord(const std::vector<std::uint8_t>& png,
                                               const AvatarDressData& record);
    // The picture encoded as a card (straight RGBA; without the alpha channel when it is opaque).
    static std::vector<std::uint8_t> Encode(const Texture2D& picture, const AvatarDressData& record);

    struct Contents {
        AvatarDressData record;
        int version = 0;
        int width = 0, height = 0;
        // What DropUnknown took out, one entry a thing ("part 991201 in clothes").
        std::vector<std::string> dropped;
    };
    // Reads a card. False with a one-line reason, `out` left empty, when the bytes are not a PNG, are cut
    // short or damaged, exceed a limit, or carry no readable record.
    static bool Read(const void* data, std::size_t size, Contents& out, std::string* error = nullptr);

    // Makes the record one this build can draw and store: categories outside Body..Background, part ids
    // the catalogue does not have or that belong to another category, colours that are not eight
    // hexadecimal digits, and positions other than the bubble's or not finite are dropped; every
    // category missing from the parts map gets -1. Returns what was dropped. A record without a parts
    // map gets one with -1 everywhere. Uses DressData's catalogue.
    static std::vector<std::string> DropUnknown(AvatarDressData& record);

    struct Imported {
        int roleID = 0;
        std::vector<std::string> dropped;
    };
    // Adds the card's work to the gallery as a new work with the next number (WorksData): the work
    // keeps the name the user gave it ("Unnamed-<n>" names follow the new number). False with the
    // reason when the card cannot be read or the work cannot be stored; nothing is changed then.
    static bool Import(const void* data, std::size_t size, Imported& out, std::string* error = nullptr);
    // The same for a card file.
    static bool ImportFile(const std::string& path, Imported& out, std::string* error = nullptr);

    // One line for the user about what was dropped ("" when nothing was).
    static std::string DroppedSummary(const std::vector<std::string>& dropped);
    // Reads a whole file, refusing more than `maxBytes`; false with the reason.
    static bool ReadFileBytes(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& out,
                              std::string* error);
};
