/*
 * Turns SVG art and the part tables into sprite group files: one per item sprite, one per
 * interface folder and one per icon path. Run loads and checks the tables, then scans the art into
 * m_items and m_ui, the shared state that the later steps read. CheckRows must pass before
 * packing, because the later steps look sprites up with at() and expect them to exist. PackItems
 * records the visible bounds that PackIcons uses to frame each icon, so it has to come first.
 * Contact sheets and the standalone icon are made only when their paths are set.
 */
#include "tools/packer/Packer.h"

#include "tools/packer/ContentNames.h"
#include "tools/packer/SpriteGroup.h"
#include "tools/packer/SvgArt.h"

#include <algorithm>
#include <atomic>
#include <cairo.h>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <numbers>
#include <random>
#include <set>
#include <stdexcept>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Side of a part icon and of the box its drawing is fitted into; the difference leaves at least
// (200 - 172) / 2 = 14 pixels free on each side.
constexpr int IconSize = 200;
constexpr int IconInner = 172;

// Output file names go through this, so names that differ only in case would land in one file;
// ScanArt rejects that for items. Taking unsigned char keeps tolower within its allowed range for
// bytes above 127.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

std::vector<fs::path> SvgFiles(const fs::path& dir) {
    std::vector<fs::path> files;
    // A missing directory counts as an empty one.
    if (!fs::exists(dir)) return files;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file() && e.path().extension() == ".svg") files.push_back(e.path());
    // Directory iteration has no guaranteed order; sorting makes repeated runs handle the files in
    // the same sequence.
    std::sort(files.begin(), files.end());
    return files;
}

// Runs fn(i) for i in [0, n) on `jobs` threads; the first exception is rethrown after all have stopped.
template <typename Fn> void ParallelFor(size_t n, int jobs, Fn&& fn) {
    std::atomic<size_t> next{0};
    std::exception_ptr failure;
    std::mutex lock;
    auto work = [&] {
        // The atomic increment hands each index to one worker, so fn may write to slot i of a
        // pre-sized vector without a lock. Anything else fn shares between indices needs its own
        // protection.
        for (size_t i; (i = next++) < n;) {
            try {
                fn(i);
            } catch (...) {
                std::lock_guard<std::mutex> guard(lock);
                if (!failure) failure = std::current_exception();
                // Moving the counter to the end makes the other workers leave after their current
                // item; indices not yet taken are skipped.
                next = n;
            }
        }
    };
    std::vector<std::thread> threads;
    // The calling thread works too, so jobs = 4 starts 3 threads, while 1, 0 or a negative value
    // runs everything on the caller.
    for (int t = 1; t < std::max(1, jobs); ++t)
        threads.emplace_back(work);
    work();
    // Joining has to come before the rethrow: the workers use next, lock and failure from this
    // stack frame, and destroying a std::thread that is still joinable terminates the program.
    for (auto& t : threads)
        t.join();
    if (failure) std::rethrow_exception(failure);
}

// Each cast keeps the low byte of the shifted value: 0xFFB3C6 gives 255, 179, 198, with alpha
// fixed at 255.
Rgba Hex(unsigned v) {
    return {uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v), 255};
}

// Stores only the visible pixels, together with the full canvas size and the crop offset, so that
// the sprite can be put back in its place. boundsOut may be null; file serves only to name the
// source in the error.
SpriteEntry Pack(const std::string& name, cairo_surface_t* canvas, PixelRect* boundsOut,
                 const fs::path& file) {
    PixelRect b = Raster::VisibleBounds(canvas);
    if (b.Empty()) throw std::runtime_error(file.string() + ": the sprite " + name + " draws nothing");
    Surface cropped = Raster::Crop(canvas, b);
    if (boundsOut) *boundsOut = b;
    return {name, Raster::EncodePng(cropped.get()), Raster::Width(canvas), Raster::Height(canvas), b.x, b.y};
}

// y is the text baseline, not its top, so callers pass a position below the picture being
// labelled.
void DrawLabel(cairo_surface_t* s, const std::string& text, double x, double y, double size) {
    cairo_t* cr = cairo_create(s);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_set_source_rgba(cr, 0.29, 0.23, 0.30, 1);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
    cairo_destroy(cr);
}

void Fill(cairo_surface_t* s, double r, double g, double b) {
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, r, g, b);
    cairo_paint(cr);
    cairo_destroy(cr);
}

} // namespace

Packer::Packer(PackerOptions options) : m_options(std::move(options)) {}

// Layers past the end of a list reuse its last colour: category 2 has two entries, so layer 3
// still gets 0xFFB3C6. A category without a list gets Rgba{}, the value the drawing code also
// passes for a layer without a colour.
Rgba Packer::IconColor(int category, size_t layer) {
    // PackIcons calls this from several threads; a function-local static is initialised once under
    // the language's own guard and is only read afterwards.
    static const std::map<int, std::vector<unsigned>> palette = {
        {1, {0xFFE6D8}},
        {2, {0xFFE6D8, 0xFFB3C6}},
        {3, {0xFFFFFF, 0x9CCBFF, 0xFFFFFF}},
        {4, {0xFFB3C6, 0xFFD6E0, 0x9FE3C7, 0xFFE08A}},
        {5, {0xFFB3C6, 0xFFFFFF, 0x9FE3C7}},
        {6, {0xFFB3C6}},
        {7, {0xA67C6D}},
        {8, {0xFF9EB5, 0xB9A7FF}},
        {9, {0xFFE08A, 0xFFE08A, 0xFF9EB5, 0xFF9EB5}},
        {10, {0xB9A7FF, 0xFF9EB5, 0xFFFFFF}},
        {11, {0xFF9EB5, 0xFFE08A, 0x9CCBFF, 0xFFFFFF}},
        {12, {0xB9A7FF, 0xFFE08A, 0xFFFFFF, 0xFF9EB5}},
        {13, {0xFFE08A, 0xFF9EB5, 0x9FE3C7, 0xFFFFFF}},
        {14, {0xCFE4FF, 0xB9A7FF, 0xFFE08A}},
        {15, {0xFFFFFF, 0xFFE08A, 0xFF9EB5}},
        {16, {0x9CCBFF, 0xFFFFFF, 0x9FE3C7, 0xFFE08A}},
    };
    auto it = palette.find(category);
    // The empty test protects the next line, where size() - 1 would wrap around for an empty list.
    if (it == palette.end() || it->second.empty()) return {};
    return Hex(it->second[std::min(layer, it->second.size() - 1)]);
}

// Default colours by layer for the starting character. Unlike IconColor, a short list is not
// extended: Compose gives Rgba{} to layers past its end, and to all layers when the list is empty.
std::vector<Rgba> Packer::RoleColors(int category) {
    switch (category) {
    case 1:
    case 2:
        return {{216, 255, 232, 255}};
    case 3:
        return {{255, 255, 255, 255}, {208, 251, 255, 255}, {255, 255, 255, 255}};
    case 4:
        return {{255, 157, 181, 255}, {255, 157, 181, 255}, {134, 243, 255, 255}};
    case 5:
        return {{134, 243, 255, 255}, {255, 255, 255, 255}};
    case 8:
    case 10:
        return {{160, 166, 255, 255}, {255, 157, 181, 255}};
    case 12:
        return {{21, 21, 21, 255}, {255, 242, 154, 255}};
    default:
        return {};
    }
}

void Packer::Run() {
    m_catalogue = Catalogue::Load(m_options.tableDir);
    auto errors = m_catalogue.Check();
    // All table errors are joined into one message, so that they can be corrected in one go.
    if (!errors.empty()) {
        std::string all;
        for (const auto& e : errors)
            all += "\n  " + e;
        throw std::runtime_error((m_options.tableDir / "deploy_dressup.txt").string() +
                                 ": the tables are broken:" + all);
    }
    // No group file is written until the art has been scanned and CheckRows has passed, so a
    // failed check leaves the earlier groups as they were.
    ScanArt();
    CheckRows();
    PackItems();
    PackUi();
    PackIcons();
    // Comes after all the packing, so an exception while packing ends the run before any old group
    // is deleted.
    RemoveStaleGroups();
    if (!m_options.sheetDir.empty()) WriteSheets();
    if (!m_options.iconFile.empty()) WriteIcon();
}

// Part files are parsed in parallel into slots, then merged on one thread in sorted order. The
// maps therefore need no lock, and a clash is reported against the same file on each run.
void Packer::ScanArt() {
    auto files = SvgFiles(m_options.artDir / "parts");
    std::vector<std::vector<std::string>> names(files.size());
    std::vector<PixelRect> sizes(files.size());
    ParallelFor(files.size(), m_options.jobs, [&](size_t i) {
        SvgArt art(files[i]);
        names[i] = art.Sprites();
        sizes[i] = {0, 0, art.Width(), art.Height()};
    });
    // Keyed by lower-case name because PackItems lower-cases the file name: sprites "Hat" and
    // "hat" would overwrite each other's output.
    std::map<std::string, fs::path> byLower;
    for (size_t i = 0; i < files.size(); ++i) {
        for (const auto& n : names[i]) {
            auto [it, fresh] = byLower.emplace(Lower(n), files[i]);
            if (!fresh)
                throw std::runtime_error(files[i].string() + ": the sprite " + n + " is also drawn by " +
                                         it->second.string());
            // The bounds stay at their default here; they are known only after PackItems has
            // rendered the sprite.
            m_items[n] = {files[i], {}, sizes[i].w, sizes[i].h};
        }
    }
    fs::path uiDir = m_options.artDir / "ui";
    // A missing ui directory is passed over at this point and surfaces in CheckRows, as the first
    // required sprite without a source.
    if (fs::exists(uiDir)) {
        for (const auto& groupDir : fs::directory_iterator(uiDir)) {
            // Each folder directly under ui forms one group named after it. SVG files in deeper
            // folders join that group, while files lying loose in ui are ignored.
            if (!groupDir.is_directory()) continue;
            std::string group = groupDir.path().filename().string();
            for (const auto& file : SvgFiles(groupDir.path())) {
                SvgArt art(file);
                for (const auto& n : art.Sprites()) {
                    // Names need to be unique only within their group, because the group's sprites
                    // share one output file.
                    auto [it, fresh] = m_ui[group].emplace(n, file);
                    if (!fresh)
                        throw std::runtime_error(file.string() + ": the sprite " + n + " is also drawn by " +
                                                 it->second.string());
                }
            }
        }
    }
}

void Packer::RemoveStaleGroups() const {
    // A sprite or group removed from the sources must not linger in the output from an earlier run.
    std::set<fs::path> wanted;
    // These paths must be built exactly as in PackItems, PackUi and PackIcons; if one side changes
    // alone, the files just written are taken for stale and deleted.
    for (const auto& [name, src] : m_items)
        wanted.insert(m_options.outDir / "item" / (Lower(name) + ".bytes"));
    for (const auto& [group, sprites] : m_ui)
        wanted.insert(m_options.outDir / "thumb" / (Lower(group) + ".bytes"));
    for (const auto& path : m_catalogue.paths)
        wanted.insert(m_options.outDir / "thumb" / (Lower(path.path) + ".bytes"));
    for (const char* dir : {"item", "thumb"}) {
        if (!fs::exists(m_options.outDir / dir)) continue;
        // The iterator starts from the same outDir / dir prefix as the wanted paths, which is what
        // lets whole paths be compared. Files with another extension are left alone.
        for (const auto& e : fs::directory_iterator(m_options.outDir / dir))
            if (e.path().extension() == ".bytes" && !wanted.count(e.path())) fs::remove(e.path());
    }
}

void Packer::CheckRows() const {
    fs::path table = m_options.tableDir / "deploy_dressup.txt";
    for (const auto& part : m_catalogue.parts) {
        for (const auto& name : m_catalogue.ItemSprites(part)) {
            auto it = m_items.find(name);
            if (it == m_items.end())
                throw std::runtime_error(table.string() + ": part " + std::to_string(part.id) +
                                         " names the sprite " + name + ", which no art source draws");
            // The avatar view stretches a background's first layer over the canvas, so that layer may be
            // drawn smaller (it decodes faster); every other layer must line up on the shared canvas.
            bool stretched =
                part.typeID == Catalogue::BackgroundType && part.hasGroup && name == part.groupID.front();
            const SpriteSource& src = it->second;
            // A background's front layer of 540 x 540 passes, since only a square is asked of it;
            // any other sprite of that size stops the run.
            if (stretched ? src.width != src.height : (src.width != 1080 || src.height != 1080))
                throw std::runtime_error(src.file.string() + ": the sprite " + name + " must be drawn on a " +
                                         (stretched ? "square" : "1080 x 1080") + " canvas");
        }
    }
    for (const auto& [group, name] : ContentNames::RequiredUiSprites()) {
        auto it = m_ui.find(group);
        if (it == m_ui.end() || !it->second.count(name))
            throw std::runtime_error((m_options.artDir / "ui" / group).string() +
                                     ": no source draws the sprite " + name);
    }
    // Icon groups go to the same thumb directory as interface groups, so with a shared name
    // PackIcons would overwrite what PackUi had written.
    for (const auto& path : m_catalogue.paths)
        if (m_ui.count(path.path))
            throw std::runtime_error((m_options.artDir / "ui" / path.path).string() +
                                     ": this group is made from the part icons");
}

void Packer::PackItems() {
    // Sprites are gathered by source file so that each file is parsed once, by one worker, for all
    // its sprites.
    std::map<fs::path, std::vector<std::string>> byFile;
    for (const auto& [name, src] : m_items)
        byFile[src.file].push_back(name);
    std::vector<std::pair<fs::path, std::vector<std::string>>> work(byFile.begin(), byFile.end());
    std::mutex lock;
    ParallelFor(work.size(), m_options.jobs, [&](size_t i) {
        SvgArt art(work[i].first);
        for (const auto& name : work[i].second) {
            // Each sprite gets its own canvas; on a shared one the measured bounds would take in
            // the sprites drawn before it.
            Surface canvas = Raster::Create(art.Width(), art.Height());
            art.Render(name, canvas.get());
            PixelRect bounds;
            SpriteEntry entry = Pack(name, canvas.get(), &bounds, art.File());
            // Every item sprite becomes a group of its own with a single entry.
            SpriteGroup::Write(m_options.outDir / "item" / (Lower(name) + ".bytes"), {entry});
            // The lock covers the map access from several workers. The key already exists from
            // ScanArt, so this only fills in the bounds and inserts nothing.
            std::lock_guard<std::mutex> guard(lock);
            m_items[name].bounds = bounds;
        }
    });
}

void Packer::PackUi() {
    for (const auto& [group, sprites] : m_ui) {
        std::vector<std::pair<std::string, fs::path>> list(sprites.begin(), sprites.end());
        // Sized up front so that worker i fills slot i, keeping the entries in the order of list
        // however the threads finish.
        std::vector<SpriteEntry> entries(list.size());
        ParallelFor(list.size(), m_options.jobs, [&](size_t i) {
            SvgArt art(list[i].second);
            Surface canvas = Raster::Create(art.Width(), art.Height());
            art.Render(list[i].first, canvas.get());
            entries[i] = Pack(list[i].first, canvas.get(), nullptr, art.File());
        });
        SpriteGroup::Write(m_options.outDir / "thumb" / (Lower(group) + ".bytes"), entries);
        if (!m_options.sheetDir.empty()) {
            // The group's sprites, each shrunk to fit a cell, named below it.
            fs::create_directories(m_options.sheetDir);
            const int cell = 300, columns = 6;
            // The row count is rounded up: 7 sprites in 6 columns give (7 + 5) / 6 = 2 rows, each
            // 330 high to leave 30 for the label.
            Surface sheet =
                Raster::Create(columns * cell, int((entries.size() + columns - 1) / columns) * (cell + 30));
            Fill(sheet.get(), 0.85, 0.82, 0.86);
            for (size_t i = 0; i < entries.size(); ++i) {
                Surface pic = Raster::DecodePng(entries[i].png);
                // The longer canvas side is fitted into 280 pixels: a 560 wide canvas is halved,
                // and the cap of 1 keeps small sprites at their own size.
                double k = std::min(1.0, double(cell - 20) / std::max(entries[i].w, entries[i].h));
                int x = int(i % columns) * cell, y = int(i / columns) * (cell + 30);
                cairo_t* cr = cairo_create(sheet.get());
                cairo_translate(cr, x + 10, y + 10);
                cairo_scale(cr, k, k);
                // The PNG holds only the cropped pixels, so it is drawn at its stored offset; the
                // scale set above applies to that offset as well.
                cairo_set_source_surface(cr, pic.get(), entries[i].x, entries[i].y);
                cairo_paint(cr);
                cairo_destroy(cr);
                DrawLabel(sheet.get(), entries[i].name, x + 10, y + cell + 20, 20);
            }
            Raster::WritePng(sheet.get(), (m_options.sheetDir / ("ui_" + group + ".png")).string());
        }
    }
}

void Packer::PackIcons() {
    // The pointers refer into m_catalogue.parts, which must not change while they are in use.
    std::vector<const CataloguePart*> parts;
    for (const auto& p : m_catalogue.parts)
        if (!m_catalogue.IconGroup(p).empty()) parts.push_back(&p);
    std::vector<SpriteEntry> icons(parts.size());
    ParallelFor(parts.size(), m_options.jobs, [&](size_t i) {
        const CataloguePart& part = *parts[i];
        auto names = m_catalogue.ItemSprites(part);
        PixelRect box;
        // The bounds come from PackItems and are in pixels of each sprite's own canvas. They can
        // be joined because CheckRows holds everything but a background's first layer to 1080 x
        // 1080.
        for (const auto& n : names)
            box = Raster::Union(box, m_items.at(n).bounds);
        // Ears and cheek marks read better on a pale head, scattered stickers and wings on a pale figure.
        const std::string underlay = std::to_string(Catalogue::FirstBodyId);
        const bool onFigure =
            (part.typeID == 2 || part.typeID == 8 || part.typeID == 9 || part.typeID == 14) &&
            m_items.count(underlay);
        // Types 9 and 14 take in the whole body. Types 2 and 8 take in only a 540 pixel square,
        // which keeps the part large: the scale is then at most 172 / 540, about 0.32.
        if (onFigure)
            box = Raster::Union(box, part.typeID >= 9 ? m_items.at(underlay).bounds
                                                      : PixelRect{270, 150, 540, 540});
        double scale;
        double dx, dy;
        // A background shows its whole canvas and ignores box, whose bounds may come from canvases
        // of different sizes.
        if (part.typeID == Catalogue::BackgroundType) {
            scale = double(IconSize) / 1080.0;
            dx = dy = 0;
        } else {
            // Fits the box into 172 pixels without enlarging it beyond 1.2: 344 x 100 gives 0.5,
            // while 100 x 50 gives 1.2 instead of 1.72. Pack refuses sprites that draw nothing, so
            // a part with sprites does not divide by zero here.
            scale = std::min({double(IconInner) / box.w, double(IconInner) / box.h, 1.2});
            // Moves the centre of the box to the centre of the icon. For x = 270, w = 540 and
            // scale 172 / 540, the box centre 540 lands on 172, so dx = 100 - 172 = -72.
            dx = IconSize / 2.0 - (box.x + box.w / 2.0) * scale;
            dy = IconSize / 2.0 - (box.y + box.h / 2.0) * scale;
        }
        Surface icon = Raster::Create(IconSize, IconSize);
        // Layers often share a file, so parsed art is kept for the length of one icon. The cache
        // is local to the call, so no SvgArt is shared between threads.
        std::map<fs::path, std::unique_ptr<SvgArt>> arts;
        if (onFigure) {
            SvgArt body(m_items.at(underlay).file);
            Surface tmp = Raster::Create(IconSize, IconSize);
            // scale, dx and dy assume a 1080 canvas; the factor 1080 / Width converts for art
            // drawn at another size, doubling the scale for a 540 wide canvas.
            body.Render(underlay, tmp.get(), scale * 1080.0 / body.Width(), dx, dy);
            Raster::TintOver(icon.get(), tmp.get(), {255, 255, 255, 110}, 0, 0);
        }
        size_t layer = 0;
        for (const auto& n : names) {
            const fs::path& file = m_items.at(n).file;
            auto& art = arts[file];
            if (!art) art = std::make_unique<SvgArt>(file);
            Surface tmp = Raster::Create(IconSize, IconSize);
            art->Render(n, tmp.get(), scale * 1080.0 / art->Width(), dx, dy);
            // Only sprites listed in groupID advance through the colour list. Other sprites take
            // the first colour, or none in a dialog, so an unlisted sprite followed by two listed
            // ones gets colours 0, 0 and 1.
            bool isLayer =
                part.hasGroup && std::find(part.groupID.begin(), part.groupID.end(), n) != part.groupID.end();
            Rgba tint = isLayer ? IconColor(part.typeID, layer++)
                                : (part.typeID == Catalogue::DialogType ? Rgba{} : IconColor(part.typeID, 0));
            Raster::TintOver(icon.get(), tmp.get(), tint, 0, 0);
        }
        // The part id becomes the sprite's name within its icon group.
        icons[i] = Pack(std::to_string(part.id), icon.get(), nullptr, m_items.at(names.front()).file);
    });
    if (!m_options.sheetDir.empty()) {
        // Every grid icon on its frame, in table order.
        fs::create_directories(m_options.sheetDir);
        const int columns = 16, pad = 10, step = IconSize + pad;
        Surface sheet = Raster::Create(columns * step, int((icons.size() + columns - 1) / columns) * step);
        Fill(sheet.get(), 1.0, 0.97, 0.93);
        for (size_t i = 0; i < icons.size(); ++i) {
            // Cells are 210 apart with 5 pixels before the frame, so icon 17 sits in column 1, row
            // 1, at (215, 215).
            int x = int(i % columns) * step + pad / 2, y = int(i / columns) * step + pad / 2;
            cairo_t* cr = cairo_create(sheet.get());
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_rectangle(cr, x, y, IconSize, IconSize);
            cairo_fill(cr);
            cairo_destroy(cr);
            Surface icon = Raster::DecodePng(icons[i].png);
            Raster::TintOver(sheet.get(), icon.get(), {}, x + icons[i].x, y + icons[i].y);
        }
        Raster::WritePng(sheet.get(), (m_options.sheetDir / "icons.png").string());
    }
    // The sheet above has to be finished first, because the icons are moved out of the vector
    // here.
    std::map<std::string, std::vector<SpriteEntry>> groups;
    for (size_t i = 0; i < parts.size(); ++i)
        groups[m_catalogue.IconGroup(*parts[i])].push_back(std::move(icons[i]));
    // Indexing creates an empty list for a path that no part uses, so a group file is written for
    // every path, matching what RemoveStaleGroups keeps.
    for (const auto& path : m_catalogue.paths)
        SpriteGroup::Write(m_options.outDir / "thumb" / (Lower(path.path) + ".bytes"), groups[path.path]);
}

// Stacks the worn parts in the catalogue's drawing order. In outfit, -1, a missing category or an
// id unknown to the catalogue means nothing is worn. small must already hold every worn sprite
// rendered at size, since at() throws for an absent one and nothing is rescaled here.
Surface Packer::Compose(const std::map<int, int>& outfit, const std::map<int, std::vector<Rgba>>& colors,
                        const std::map<std::string, Surface>& small, int size, bool transparent) const {
    Surface out = Raster::Create(size, size);
    if (!transparent) Fill(out.get(), 1.0, 0.97, 0.93);
    for (int cat : m_catalogue.DrawingOrder()) {
        auto it = outfit.find(cat);
        if (it == outfit.end() || it->second == -1) continue;
        const CataloguePart* part = m_catalogue.Part(it->second);
        if (!part) continue;
        auto colorsOf = colors.find(cat);
        auto tint = [&](size_t k) {
            if (colorsOf == colors.end() || k >= colorsOf->second.size()) return Rgba{};
            return colorsOf->second[k];
        };
        size_t layer = 0;
        for (const auto& n : m_catalogue.ItemSprites(*part)) {
            // The same colour rule as in PackIcons; the two have to change together, or the sheets
            // will colour layers differently from the icons.
            bool isLayer = part->hasGroup &&
                           std::find(part->groupID.begin(), part->groupID.end(), n) != part->groupID.end();
            Rgba c = isLayer ? tint(layer++) : (cat == Catalogue::DialogType ? Rgba{} : tint(0));
            Raster::TintOver(out.get(), small.at(n).get(), c, 0, 0);
        }
    }
    return out;
}

// Every category gets an entry, so callers can walk the map to see what is worn. Ids the catalogue
// does not know are skipped, and a later id of the same type replaces an earlier one.
std::map<int, int> Packer::InitialOutfit() const {
    std::map<int, int> initial;
    for (int cat = 1; cat <= 16; ++cat)
        initial[cat] = -1;
    for (int id : m_catalogue.GlobalIds("initialcharacter"))
        if (const CataloguePart* p = m_catalogue.Part(id)) initial[p->typeID] = id;
    return initial;
}

std::map<int, std::vector<Rgba>> Packer::InitialColors(const std::map<int, int>& outfit) const {
    // The first character as the dress panel paints it: a default colour reaches a worn part only when
    // the part is recolourable or is the body; any other part keeps the plain white of its drawing.
    std::map<int, std::vector<Rgba>> roleColors;
    for (const auto& [cat, id] : outfit) {
        const CataloguePart* worn = id == -1 ? nullptr : m_catalogue.Part(id);
        if (cat == Catalogue::BodyType || (worn && worn->colorType != 0)) roleColors[cat] = RoleColors(cat);
    }
    return roleColors;
}

void Packer::WriteIcon() {
    // The first character's head and shoulders on a rounded tile of the screens' cream, without the
    // background and the speech bubble, which would be noise at icon sizes.
    constexpr int cell = 720;
    constexpr double kPi = std::numbers::pi;
    std::map<int, int> outfit = InitialOutfit();
    outfit[Catalogue::DialogType] = -1;
    outfit[16] = -1;
    std::map<std::string, Surface> small;
    for (const auto& [cat, id] : outfit) {
        const CataloguePart* part = id == -1 ? nullptr : m_catalogue.Part(id);
        if (!part) continue;
        for (const auto& n : m_catalogue.ItemSprites(*part)) {
            SvgArt art(m_items.at(n).file);
            small[n] = Raster::Create(cell, cell);
            art.Render(n, small[n].get(), double(cell) / art.Width());
        }
    }
    Surface figure = Compose(outfit, InitialColors(outfit), small, cell, true);
    PixelRect b = Raster::VisibleBounds(figure.get(), 8);
    if (b.Empty()) throw std::runtime_error("the first character draws nothing: no icon can be made");
    // The square starts at the top of the figure and is as wide as the figure, unless that would
    // run past the canvas bottom: width 500 from y = 300 gives min(500, 420) = 420.
    const int side = std::min(b.w, cell - b.y);
    // Centres the square on the figure and keeps it on the canvas. With x = 100, width 500 and
    // side 420, left is 100 + 40 = 140.
    const int left = std::clamp(b.x + (b.w - side) / 2, 0, cell - side);
    Surface head = Raster::Crop(figure.get(), {left, b.y, side, side});

    const int size = m_options.iconSize;
    Surface icon = Raster::Create(size, size);
    cairo_t* cr = cairo_create(icon.get());
    // Corner radius, outer margin and tile width, all relative to the icon size: at size 100 they
    // are 18, 3 and 94.
    const double r = size * 0.18, m = size * 0.03, w = size - 2 * m;
    cairo_new_sub_path(cr);
    // Cairo joins each arc to the end of the previous one with a straight line, so the four
    // corners also produce the sides.
    cairo_arc(cr, m + w - r, m + r, r, -kPi / 2, 0);
    cairo_arc(cr, m + w - r, m + w - r, r, 0, kPi / 2);
    cairo_arc(cr, m + r, m + w - r, r, kPi / 2, kPi);
    cairo_arc(cr, m + r, m + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 1.0, 0.97, 0.93);
    // The path has to survive the fill, because the clip on the next line uses it to hold the
    // figure inside the rounded corners.
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    const double inner = w * 0.9, scale = inner / side;
    // The figure takes 90% of the tile, leaving 5% at each side. The extra 5% downwards puts its
    // lower edge exactly on the tile's, so the shoulders run to the bottom without a gap.
    cairo_translate(cr, m + (w - inner) / 2, m + (w - inner) / 2 + w * 0.05);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, head.get(), 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    if (m_options.iconFile.has_parent_path()) fs::create_directories(m_options.iconFile.parent_path());
    Raster::WritePng(icon.get(), m_options.iconFile.string());
}

void Packer::WriteSheets() {
    fs::create_directories(m_options.sheetDir);
    constexpr int cell = 270;
    const double scale = double(cell) / 1080.0;
    std::vector<std::string> names;
    for (const auto& [n, src] : m_items)
        names.push_back(n);
    // Workers fill slots of a vector, and the map is built afterwards on one thread, since
    // inserting into a std::map is not thread-safe.
    std::vector<Surface> rendered(names.size());
    ParallelFor(names.size(), m_options.jobs, [&](size_t i) {
        SvgArt art(m_items.at(names[i]).file);
        rendered[i] = Raster::Create(cell, cell);
        art.Render(names[i], rendered[i].get(), scale * 1080.0 / art.Width());
    });
    std::map<std::string, Surface> small;
    for (size_t i = 0; i < names.size(); ++i)
        small[names[i]] = std::move(rendered[i]);

    std::map<int, int> initial = InitialOutfit();
    std::map<int, std::vector<Rgba>> roleColors = InitialColors(initial);

    // Every part on the first character, the part in its icon colours: one row per category, on one
    // sheet and on pages of four categories.
    const int columns = 11;
    auto drawRows = [&](int firstCat, int lastCat, const fs::path& file) {
        Surface sheet = Raster::Create(columns * cell, (lastCat - firstCat + 1) * (cell + 30));
        Fill(sheet.get(), 1, 1, 1);
        for (int cat = firstCat; cat <= lastCat; ++cat) {
            int column = 0;
            for (const auto& p : m_catalogue.parts) {
                // columns also acts as a limit: parts of a category after the eleventh are left
                // off the sheet.
                if (p.typeID != cat || p.isPictureName == Catalogue::DeleteModel || column >= columns)
                    continue;
                // Starts again from the first character for each cell, so only the part of this
                // row differs.
                auto outfit = initial;
                auto colors = roleColors;
                outfit[cat] = p.id;
                std::vector<Rgba> own;
                for (size_t k = 0; k < 4; ++k)
                    own.push_back(IconColor(cat, k));
                colors[cat] = own;
                Surface c = Compose(outfit, colors, small, cell);
                int x = column++ * cell, y = (cat - firstCat) * (cell + 30);
                Raster::TintOver(sheet.get(), c.get(), {}, x, y);
                std::string label = std::to_string(p.id);
                if (p.unlockType != 0) label += " locked";
                if (!p.isActive) label += " reward";
                DrawLabel(sheet.get(), label, x + 8, y + cell + 22, 20);
            }
        }
        Raster::WritePng(sheet.get(), file.string());
    };
    drawRows(1, 16, m_options.sheetDir / "parts.png");
    // Each page is named after its first category: parts_1, parts_5, parts_9 and parts_13.
    for (int first = 1; first <= 16; first += 4)
        drawRows(first, first + 3, m_options.sheetDir / ("parts_" + std::to_string(first) + ".png"));

    // The first character and random outfits drawn the way the random button draws them.
    std::mt19937 rng(7);
    auto randomColors = m_catalogue.Global("randomcolor");
    std::vector<Rgba> palette;
    size_t start = 0;
    // Splits the text at '#', including an empty piece at either end; pieces that ParseColorText
    // refuses are left out of the palette.
    while (start <= randomColors.size()) {
        size_t end = randomColors.find('#', start);
        std::string piece =
            randomColors.substr(start, end == std::string::npos ? std::string::npos : end - start);
        unsigned char rgba[4];
        if (ParseColorText(piece, rgba)) palette.push_back({rgba[0], rgba[1], rgba[2], rgba[3]});
        if (end == std::string::npos) break;
        start = end + 1;
    }
    auto all = m_catalogue.GlobalIds("randomtype");
    auto must = m_catalogue.GlobalIds("randommusthave");
    auto has = [](const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); };
    const int big = 540;
    Surface outfits = Raster::Create(big * 3, big * 2);
    for (int n = 0; n < 6; ++n) {
        auto outfit = initial;
        auto colors = roleColors;
        // Picture 0 stays the first character for comparison; the other five are rolled anew.
        if (n > 0) {
            // Starts at 2 so that the body is kept. A category in randomtype is worn about half
            // the time, one in randommusthave whenever it has a part that is unlocked, active and
            // not the delete entry.
            for (int cat = 2; cat <= 16; ++cat) {
                int a = int(rng() % 2);
                outfit[cat] = -1;
                if ((a == 0 && has(all, cat)) || has(must, cat)) {
                    std::vector<int> ids;
                    for (const auto& p : m_catalogue.parts)
                        if (p.typeID == cat && p.unlockType == 0 && p.isActive &&
                            p.isPictureName != Catalogue::DeleteModel)
                            ids.push_back(p.id);
                    if (!ids.empty()) outfit[cat] = ids[rng() % ids.size()];
                }
            }
            for (int cat = 1; cat <= 16; ++cat) {
                colors[cat].clear();
                // With an empty palette the lists stay empty, which also avoids a modulo by zero,
                // and the parts are drawn without colour.
                for (int k = 0; k < 4 && !palette.empty(); ++k)
                    colors[cat].push_back(palette[rng() % palette.size()]);
            }
        }
        // Composed from the 270 pixel renderings already at hand, then enlarged to 540.
        Surface smallSheet = Compose(outfit, colors, small, cell);
        Surface scaled = Raster::Create(big, big);
        cairo_t* cr = cairo_create(scaled.get());
        cairo_scale(cr, double(big) / cell, double(big) / cell);
        cairo_set_source_surface(cr, smallSheet.get(), 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        Raster::TintOver(outfits.get(), scaled.get(), {}, (n % 3) * big, (n / 3) * big);
    }
    Raster::WritePng(outfits.get(), (m_options.sheetDir / "outfits.png").string());

    // Close-ups for checking how parts line up: ZD_PREVIEW lists up to four outfits separated by ";", each
    // a list of part ids separated by "," put on the first character in their icon colours.
    std::vector<std::string> looks{""};
    if (const char* preview = std::getenv("ZD_PREVIEW")) {
        looks.clear();
        std::string list = preview;
        for (size_t pos = 0; pos <= list.size();) {
            size_t end = list.find(';', pos);
            looks.push_back(list.substr(pos, end == std::string::npos ? std::string::npos : end - pos));
            if (end == std::string::npos) break;
            pos = end + 1;
        }
    }
    const int tile = looks.size() == 1 ? 1080 : 540;
    // One look fills 1080 x 1080. Two share a 1080 x 540 strip, and three or four use a 2 x 2 grid
    // of 540 tiles; looks after the fourth are ignored.
    Surface character =
        Raster::Create(looks.size() == 1 ? 1080 : 1080, looks.size() <= 2 && looks.size() > 1 ? 540 : 1080);
    for (size_t n = 0; n < looks.size() && n < 4; ++n) {
        auto outfit = initial;
        auto colors = roleColors;
        const std::string& list = looks[n];
        for (size_t pos = 0; pos < list.size();) {
            size_t end = list.find(',', pos);
            int id =
                std::atoi(list.substr(pos, end == std::string::npos ? std::string::npos : end - pos).c_str());
            if (const CataloguePart* p = m_catalogue.Part(id)) {
                // Choosing a category's delete entry takes off whatever the first character wears
                // there.
                outfit[p->typeID] = p->isPictureName == Catalogue::DeleteModel ? -1 : id;
                colors[p->typeID].clear();
                for (size_t k = 0; k < 4; ++k)
                    colors[p->typeID].push_back(IconColor(p->typeID, k));
            }
            if (end == std::string::npos) break;
            pos = end + 1;
        }
        // Sprites are rendered again at tile size, because small holds them at 270 pixels and
        // Compose does not rescale.
        std::map<std::string, Surface> full;
        for (const auto& [cat, id] : outfit) {
            const CataloguePart* p = id == -1 ? nullptr : m_catalogue.Part(id);
            if (!p) continue;
            for (const auto& name : m_catalogue.ItemSprites(*p)) {
                SvgArt art(m_items.at(name).file);
                full[name] = Raster::Create(tile, tile);
                art.Render(name, full[name].get(), tile / double(art.Width()));
            }
        }
        Surface one = Compose(outfit, colors, full, tile);
        // Tiles fill row by row: n = 3 lands at (540, 540).
        Raster::TintOver(character.get(), one.get(), {}, int(n % 2) * tile, int(n / 2) * tile);
    }
    Raster::WritePng(character.get(), (m_options.sheetDir / "character.png").string());
}
