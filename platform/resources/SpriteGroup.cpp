/*
 * Loads a zip of pictures from disk or memory and hands out decoded sprites by name. Opening
 * checks the path, reads the whole file into memory, indexes the archive's directory and attaches
 * trim data from the JSON entry, but decodes no picture. That work waits for the first request,
 * which reads the entry, decodes it and leaves a weak reference behind for later requests to
 * share. Failures are logged with the group's label. A bad archive gives a null group, while bad
 * metadata only costs the trim.
 */
#include "platform/resources/SpriteGroup.h"

#include "platform/core/JsonGuard.h"
#include "platform/core/Log.h"
#include "platform/core/Sprite.h"
#include "platform/resources/PngCodec.h"

#include <nlohmann/json.hpp>
#include <zip.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {
// An entry bigger than this is refused instead of read: a PNG side is at most kMaxPngSide, and no
// sane compressed picture of that size exceeds it. Guards against zip bombs.
constexpr std::uint64_t kMaxEntryBytes = 64ull << 20;
// Compared with the full entry name, so the same file inside a folder of the archive does not
// count as metadata.
constexpr const char* kMetaEntry = "sprites.json";
} // namespace

std::shared_ptr<SpriteGroup> SpriteGroup::Open(const std::string& path) {
    // The error_code overload keeps a failed lookup from throwing; the returned status alone
    // decides what is logged.
    std::error_code ec;
    const auto st = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(st)) {
        Log::Error("sprite group " + path + ": file not found");
        return nullptr;
    }
    if (!std::filesystem::is_regular_file(st)) {
        Log::Error("sprite group " + path + ": it is not a file");
        return nullptr;
    }
    std::vector<std::uint8_t> bytes;
    // The stream reports read errors by exception (a file that turned into a folder, an I/O error).
    try {
        std::ifstream in(path, std::ios::binary);
        // The iterators read the stream buffer directly and leave the stream's state alone, so
        // reaching the end does not make the check below fail. An empty file passes here with no
        // bytes and is refused in Init.
        if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (!in || in.bad()) {
            Log::Error("sprite group " + path + ": read error");
            return nullptr;
        }
    } catch (const std::exception& e) {
        Log::Error("sprite group " + path + ": read error (" + std::string(e.what()) + ")");
        return nullptr;
    }
    return FromBytes(std::move(bytes), path);
}

std::shared_ptr<SpriteGroup> SpriteGroup::FromBytes(std::vector<std::uint8_t> bytes,
                                                    const std::string& label) {
    // The constructor is private, which rules out std::make_shared.
    std::shared_ptr<SpriteGroup> group(new SpriteGroup());
    group->label_ = label;
    // When Init fails, dropping the group runs the destructor, which discards the archive if it
    // was already open.
    if (!group->Init(std::move(bytes))) return nullptr;
    return group;
}

// Runs before the members are destroyed, so the archive is closed while bytes_, which it reads
// from, still exists. zip_ is null when Init failed before opening it.
SpriteGroup::~SpriteGroup() {
    if (zip_) zip_discard(zip_);
}

// Returns false only when there is no archive to read from. Every metadata problem returns true,
// leaving the sprites without trim.
bool SpriteGroup::Init(std::vector<std::uint8_t> bytes) {
    // Stored in the member first because the zip source points into this buffer without copying
    // it. bytes_ must not be changed or freed while zip_ is open.
    bytes_ = std::move(bytes);
    if (bytes_.empty()) {
        Log::Error("sprite group " + label_ + ": empty file");
        return false;
    }
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer, which belongs to bytes_.
    zip_source_t* source = zip_source_buffer_create(bytes_.data(), bytes_.size(), 0, &error);
    if (!source) {
        Log::Error("sprite group " + label_ + ": " + zip_error_strerror(&error));
        zip_error_fini(&error);
        return false;
    }
    zip_ = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!zip_) {
        Log::Error("sprite group " + label_ + ": not a readable zip archive (" + zip_error_strerror(&error) +
                   ")");
        // The archive takes over the source only when opening succeeds, so on failure it must be
        // released here. The error text is read before zip_error_fini clears it.
        zip_source_free(source);
        zip_error_fini(&error);
        return false;
    }
    zip_error_fini(&error);

    // Metadata is only located in this pass and read afterwards, since it may come before the
    // pictures it describes in the archive.
    std::int64_t metaIndex = -1;
    std::uint64_t metaSize = 0;
    const zip_int64_t count = zip_get_num_entries(zip_, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        if (zip_stat_index(zip_, static_cast<zip_uint64_t>(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME))
            continue;
        const std::string name = st.name;
        // An entry without a known size is recorded as 0; ReadEntry then reports it as corrupt if
        // it turns out to hold data.
        const std::uint64_t size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
        if (name == kMetaEntry) {
            metaIndex = i;
            metaSize = size;
        } else if (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0) {
            // "Hat.png" has 7 characters, so the first 3 give the key "Hat". An entry called just
            // ".png" fails the length test above, as its key would be empty. A repeated name
            // replaces the earlier entry.
            entries_[name.substr(0, name.size() - 4)] = Entry{i, size, std::nullopt, {}};
        }
    }

    if (metaIndex < 0) {
        Log::Error("sprite group " + label_ + ": no " + kMetaEntry + "; sprites are shown untrimmed");
        return true;
    }
    auto meta = ReadEntry(metaIndex, metaSize, kMetaEntry);
    // ReadEntry has already logged the reason.
    if (!meta) return true;
    nlohmann::json json;
    std::string problem;
    if (!JsonGuard::Parse(std::string_view(reinterpret_cast<const char*>(meta->data()), meta->size()), json,
                          &problem) ||
        !json.is_object()) {
        Log::Error("sprite group " + label_ + ": " + kMetaEntry + " is not a JSON object" +
                   (problem.empty() ? std::string() : " (" + problem + ")") +
                   "; sprites are shown untrimmed");
        return true;
    }
    for (auto& [name, value] : json.items()) {
        auto it = entries_.find(name);
        if (it == entries_.end()) {
            Log::Warning("sprite group " + label_ + ": " + kMetaEntry + " lists \"" + name +
                         "\" but the archive has no " + name + ".png");
            continue;
        }
        // Read as doubles and checked before narrowing: a number beyond the float range would turn
        // infinite, and a size beyond the picture limit is no drawing anyone made.
        auto number = [&value = value](const char* key) -> std::optional<double> {
            if (!value.is_object()) return std::nullopt;
            auto f = value.find(key);
            if (f == value.end() || !f->is_number()) return std::nullopt;
            return f->get<double>();
        };
        auto w = number("w"), h = number("h"), x = number("x"), y = number("y");
        if (!w || !h || !x || !y || *w <= 0 || *h <= 0) {
            Log::Warning("sprite group " + label_ + ": " + kMetaEntry + " entry \"" + name +
                         "\" needs positive w, h and numbers x, y; shown untrimmed");
            continue;
        }
        constexpr double kLimit = kMaxPngSide;
        // Written as a negated "all within range", so a NaN, which fails every comparison, is
        // refused too. Offsets may be negative and are limited by magnitude.
        if (!(*w <= kLimit && *h <= kLimit && std::abs(*x) <= kLimit && std::abs(*y) <= kLimit)) {
            Log::Warning("sprite group " + label_ + ": " + kMetaEntry + " entry \"" + name +
                         "\" has a size or offset beyond " + std::to_string(kMaxPngSide) +
                         " pixels or not finite; shown untrimmed");
            continue;
        }
        it->second.trim = Trim{static_cast<float>(*w), static_cast<float>(*h), static_cast<float>(*x),
                               static_cast<float>(*y)};
    }
    return true;
}

// Reads a whole entry and insists that its length matches the size from the directory. `what` is
// only for messages.
std::optional<std::vector<std::uint8_t>> SpriteGroup::ReadEntry(std::int64_t index, std::uint64_t size,
                                                                const std::string& what) {
    // Must come before the buffer below is allocated, since size is whatever the archive claims.
    if (size > kMaxEntryBytes) {
        Log::Error("sprite group " + label_ + ": entry " + what + " is too large (" + std::to_string(size) +
                   " bytes)");
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen_index(zip_, static_cast<zip_uint64_t>(index), 0);
    if (!file) {
        Log::Error("sprite group " + label_ + ": cannot open entry " + what + " (" + zip_strerror(zip_) +
                   ")");
        return std::nullopt;
    }
    std::vector<std::uint8_t> data(static_cast<std::size_t>(size));
    const zip_int64_t got = size ? zip_fread(file, data.data(), size) : 0;
    // Reading one byte more detects entries whose real length differs from the directory's claim.
    std::uint8_t extra = 0;
    const zip_int64_t more = zip_fread(file, &extra, 1);
    // A claimed size of 10 passes only if the first read gives 10 and the second gives 0. A longer
    // entry makes `more` 1, a shorter one makes `got` less than 10, and a read error gives -1.
    const bool ok = got == static_cast<zip_int64_t>(size) && more == 0;
    zip_fclose(file);
    if (!ok) {
        Log::Error("sprite group " + label_ + ": entry " + what + " is corrupt");
        return std::nullopt;
    }
    return data;
}

std::shared_ptr<Sprite> SpriteGroup::GetSprite(const std::string& name) {
    auto it = entries_.find(name);
    if (it == entries_.end()) {
        Log::Error("sprite group " + label_ + ": no sprite \"" + name + "\"");
        return nullptr;
    }
    Entry& entry = it->second;
    // A hit skips both the archive and the decoder, so decodes_ stays as it is.
    if (auto live = entry.live.lock()) return live;
    auto bytes = ReadEntry(entry.index, entry.size, name + ".png");
    if (!bytes) return nullptr;
    std::string why;
    auto texture = DecodePng(bytes->data(), bytes->size(), name, &why);
    // Counted before the result is checked, so a failed decode counts as well. Nothing remembers
    // the failure: the next request for that name tries again.
    ++decodes_;
    if (!texture) {
        Log::Error("sprite group " + label_ + ": sprite \"" + name + "\": " + why);
        return nullptr;
    }
    auto sprite = Sprite::FromTexture(std::move(texture), name);
    // Replaces the size and offset that came with the bare picture. A 4x3 picture with trim {10,
    // 12, 3, 5} reports size 10x12 and offset (3, 5), while its texture stays 4x3.
    if (entry.trim) {
        sprite->size = {entry.trim->w, entry.trim->h};
        sprite->trimOffset = {entry.trim->x, entry.trim->y};
    }
    // A weak reference, so the group itself never keeps a picture in memory; the callers own it.
    entry.live = sprite;
    return sprite;
}

bool SpriteGroup::Contains(const std::string& name) const {
    return entries_.count(name) != 0;
}

std::vector<std::string> SpriteGroup::SpriteNames() const {
    std::vector<std::string> names;
    names.reserve(entries_.size());
    // The map keeps its keys ordered, so the names come out sorted without further work.
    for (auto& [name, entry] : entries_)
        names.push_back(name);
    return names;
}
