/*
 * Writes sprite pictures and their placement into one zip archive and reads them back. Write
 * builds the archive beside its target and renames it only once libzip has closed it without
 * error, so a failed write leaves an existing group as it was. Read starts from sprites.json and
 * fetches the picture for each name found there, so both functions must agree on the "<name>.png"
 * entry names.
 */
#include "tools/packer/SpriteGroup.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <zip.h>

namespace {

// Only builds the exception; callers throw it after releasing the archive.
std::runtime_error Fault(const std::filesystem::path& file, const std::string& what) {
    return std::runtime_error(file.string() + ": " + what);
}

bool ReadEntry(zip_t* zip, const std::string& name, std::string& out) {
    zip_stat_t st;
    // libzip fills in only the fields flagged in `valid`, so the size may be used only when its
    // flag is set.
    if (zip_stat(zip, name.c_str(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) return false;
    zip_file_t* f = zip_fopen(zip, name.c_str(), 0);
    if (!f) return false;
    out.resize(st.size);
    zip_int64_t got = zip_fread(f, out.data(), st.size);
    zip_fclose(f);
    // A read error gives -1 and a damaged entry may give fewer bytes; both fail this comparison.
    return got == static_cast<zip_int64_t>(st.size);
}

} // namespace

namespace SpriteGroup {

void Write(const std::filesystem::path& file, const std::vector<SpriteEntry>& sprites) {
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::path temp = file;
    // Appended to the full name, so parts.zip becomes parts.zip.tmp in the same directory, where a
    // rename needs no copying.
    temp += ".tmp";
    std::filesystem::remove(temp);
    int err = 0;
    zip_t* zip = zip_open(temp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!zip) throw Fault(file, "cannot create the archive");
    nlohmann::json meta = nlohmann::json::object();
    auto add = [&](const std::string& name, const std::string& data, bool compress) {
        // The last argument 0 means libzip neither copies nor frees the data. It is read as late
        // as zip_close, so every buffer passed to `add` must live until then.
        zip_source_t* src = zip_source_buffer(zip, data.data(), data.size(), 0);
        zip_int64_t index = src ? zip_file_add(zip, name.c_str(), src, ZIP_FL_OVERWRITE) : -1;
        if (index < 0) {
            // A source that was not added still belongs to the caller; once added, it belongs to
            // the archive.
            if (src) zip_source_free(src);
            zip_discard(zip);
            throw Fault(file, "cannot add " + name);
        }
        zip_set_file_compression(zip, index, compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    };
    for (const auto& s : sprites) {
        // When two sprites share a name, the later one replaces both this box and, through
        // ZIP_FL_OVERWRITE, the picture.
        meta[s.name] = {{"w", s.w}, {"h", s.h}, {"x", s.x}, {"y", s.y}};
        add(s.name + ".png", s.png, false); // already compressed; stored entries decode faster
    }
    // Kept in a named variable because the archive refers to its bytes until zip_close.
    std::string json = meta.dump();
    add("sprites.json", json, true);
    // The entries are actually written here. On failure the archive stays open and has to be
    // discarded.
    if (zip_close(zip) != 0) {
        zip_discard(zip);
        throw Fault(file, "cannot write the archive");
    }
    std::filesystem::rename(temp, file);
}

std::map<std::string, SpriteEntry> Read(const std::filesystem::path& file) {
    int err = 0;
    zip_t* zip = zip_open(file.c_str(), ZIP_RDONLY, &err);
    if (!zip) throw Fault(file, "is not a readable zip archive");
    std::map<std::string, SpriteEntry> out;
    std::string json;
    if (!ReadEntry(zip, "sprites.json", json)) {
        zip_discard(zip);
        throw Fault(file, "has no sprites.json");
    }
    // With exceptions turned off, broken JSON gives a discarded value, which is not an object
    // either, so one test covers both cases.
    nlohmann::json meta = nlohmann::json::parse(json, nullptr, false);
    if (!meta.is_object()) {
        zip_discard(zip);
        throw Fault(file, "sprites.json is not a JSON object");
    }
    // Pictures without an entry in sprites.json are passed over.
    for (const auto& [name, box] : meta.items()) {
        SpriteEntry e;
        e.name = name;
        if (!box.is_object() || !box.contains("w") || !box.contains("h") || !box.contains("x") ||
            !box.contains("y") || !ReadEntry(zip, name + ".png", e.png)) {
            zip_discard(zip);
            throw Fault(file, "sprite " + name + " is incomplete");
        }
        e.w = box["w"].get<int>();
        e.h = box["h"].get<int>();
        e.x = box["x"].get<int>();
        e.y = box["y"].get<int>();
        out[name] = std::move(e);
    }
    // Nothing was changed, so the archive is dropped without writing.
    zip_discard(zip);
    return out;
}

} // namespace SpriteGroup
