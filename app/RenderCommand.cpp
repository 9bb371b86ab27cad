/*
 * Carries out two command-line tasks: painting a work into a PNG and adding a card to the gallery.
 * For painting, the arguments become a RenderRequest; the work then comes from a random draw,
 * standard input or a file, goes through WorkPicture and is written out as a card. DressData,
 * LoaderManager and the storage are shared by the whole process, so LoadAvatarCatalogue must
 * succeed before a record is drawn, read or painted, and painting points the storage at its
 * scratch folder before that call. Wrong arguments return 2, later failures 1.
 */
#include "app/RenderCommand.h"

#include "app/ZandoroBoot.h"
#include "dress/AvatarDressDataSerializer.h"
#include "dress/BodyItem.h"
#include "dress/DressData.h"
#include "dress/RandomOutfit.h"
#include "dress/WorkCard.h"
#include "frame/AssetBundleLoader.h"
#include "frame/LoaderManager.h"
#include "frame/LocalDataManager.h"
#include "platform/core/Log.h"
#include "platform/core/Texture2D.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/storage/AppFolders.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/SaveStore.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <istream>
#include <iterator>
#include <ostream>

namespace {
// Accepts the text only when all of it is one number in the range: from_chars stops at the first
// foreign character, so "12x" leaves r.ptr short of the end. An overflow shows in r.ec, and out is
// untouched on failure.
bool ParseInt(const std::string& s, long long lo, long long hi, long long& out) {
    long long v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size() || v < lo || v > hi) return false;
    out = v;
    return true;
}

bool ParseNumber(const std::string& s, float& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    const float v = std::strtof(s.c_str(), &end);
    // The test of *end catches trailing text such as "1.5x"; isfinite catches "nan" and "inf",
    // which strtof reads as numbers.
    if (*end || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// Only errors of the engine reach standard error while a command runs: its notes on loading explain
// nothing the command's own line does not.
struct QuietLog {
    QuietLog() {
        Log::SetSink([](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error)
                std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
        });
    }
    ~QuietLog() { Log::SetSink(nullptr); }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;
};

// The data folder of one command: in memory where there is /dev/shm (the global data written at start
// is flushed to the disk otherwise, for nothing), removed at the end.
struct ScratchFolder {
    std::filesystem::path path;
    ScratchFolder() {
        std::error_code ec;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path(ec);
        // mkdtemp replaces the X's in this string with a name not in use and makes the folder;
        // when it fails, path stays empty, which the caller tests and the destructor skips.
        std::string templ = (base / "zd-render-XXXXXX").string();
        if (::mkdtemp(templ.data())) path = templ;
    }
    ~ScratchFolder() {
        std::error_code ec;
        // The error_code form keeps the destructor from throwing when a file cannot be removed.
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
};

// A card and a saved record are told apart by these first eight bytes, not by the file's name.
bool LooksLikePng(const std::vector<std::uint8_t>& bytes) {
    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return bytes.size() >= 8 && std::memcmp(bytes.data(), signature, 8) == 0;
}

// The record of a random outfit on the first character's body, coloured as the avatar colours one.
AvatarDressData RandomRecord(unsigned seed) {
    DressData& dd = DressData::Instance();
    // Seeding comes first, so that colours and outfit follow from the seed and the same number
    // gives the same work.
    dd.SeedRandom(seed);
    dd.SetInitialBodyData(true);
    dd.InitDressRoleColor();
    RandomOutfit::FromCatalogue(dd).Draw(dd, *dd.DressBodyDataDic);
    {
        Scene scene;
        GameObject* root = scene.CreateRoot("RandomOutfit");
        std::shared_ptr<const Template> view;
        if (ILoader* loader = LoaderManager::Instance().loader.get())
            view = loader->LoadPrefab("Prefabs/Dress/BodyItem");
        if (GameObject* go = view ? Instantiate(view, root) : nullptr) {
            // The drawn parts pass through a live BodyItem as well, with isVideoRandom set just
            // for this update. Without the template the step is left out and the drawn data is
            // used as it is. live ends with this block, before its object is destroyed below.
            BodyItem live(go);
            live.isVideoRandom = true;
            live.UpdateBodyData(*dd.DressBodyDataDic);
            live.isVideoRandom = false;
        }
        root->DetachAndDestroy();
        Scene::FlushDestroyed();
    }
    dd.GetDressBodyData();
    AvatarDressData record = dd.MyAvararDressData;
    // A plain copy would share the body map with the DressData singleton; the record gets its own,
    // so later changes to that map do not reach it.
    record.BodyDataDic = std::make_shared<AvatarDressData::BodyMap>(*dd.MyAvararDressData.BodyDataDic);
    return record;
}

// Reads the work of INPUT; false with the reason.
bool ReadInput(const RenderRequest& request, std::istream& in, AvatarDressData& record,
               std::vector<std::string>& dropped, std::string& error) {
    std::vector<std::uint8_t> bytes;
    if (request.input == "-") {
        std::string text;
        char buffer[65536];
        // The last, short read fails but still has bytes, which gcount tells. The limit is tested
        // after each piece of up to 64 KiB, so endless input is given up early instead of filling
        // the memory.
        while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
            text.append(buffer, static_cast<std::size_t>(in.gcount()));
            if (text.size() > WorkCard::kMaxRecordBytes) {
                error = "standard input holds more than " + std::to_string(WorkCard::kMaxRecordBytes >> 10) +
                        " KiB, more than a work";
                return false;
            }
        }
        if (!WorkCard::ReadRecordText(text, record, &error)) {
            error = "standard input: " + error;
            return false;
        }
        dropped = WorkCard::DropUnknown(record);
        return true;
    }
    if (!WorkCard::ReadFileBytes(request.input, WorkCard::kMaxFileBytes, bytes, &error)) {
        error = request.input + ": " + error;
        return false;
    }
    if (LooksLikePng(bytes)) {
        WorkCard::Contents card;
        if (!WorkCard::Read(bytes.data(), bytes.size(), card, &error)) {
            error = request.input + ": " + error;
            return false;
        }
        record = std::move(card.record);
        // Read has already listed what it left out of a card; a bare record needs DropUnknown for
        // that.
        dropped = std::move(card.dropped);
        return true;
    }
    // A file that is no PNG can only be a record, which has its own limit, tested once the type is
    // known.
    if (bytes.size() > WorkCard::kMaxRecordBytes) {
        error = request.input + ": neither a card nor a saved work (too large for one)";
        return false;
    }
    const std::string text(bytes.begin(), bytes.end());
    if (!WorkCard::ReadRecordText(text, record, &error)) {
        error = request.input + ": " + error;
        return false;
    }
    dropped = WorkCard::DropUnknown(record);
    return true;
}
} // namespace

std::optional<RenderRequest> ParseRenderArgs(const std::vector<std::string>& args, std::string& error) {
    RenderRequest r;
    bool haveSeed = false, haveStrength = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Steps i on to the option's value, so the loop does not take it for an argument; as the
        // last word, an option has none and fails with its name.
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = a + " needs " + what;
                return nullptr;
            }
            return &args[++i];
        };
        long long n = 0;
        if (a == "-o" || a == "--output") {
            const std::string* v = value("a file");
            if (!v) return std::nullopt;
            r.output = *v;
        } else if (a == "--size") {
            const std::string* v = value("a number of pixels");
            if (!v) return std::nullopt;
            if (!ParseInt(*v, WorkPicture::kMinSize, WorkPicture::kMaxSize, n)) {
                error = "--size wants a number from " + std::to_string(WorkPicture::kMinSize) + " to " +
                        std::to_string(WorkPicture::kMaxSize) + ", not \"" + *v + "\"";
                return std::nullopt;
            }
            r.picture.size = static_cast<int>(n);
        } else if (a == "--transparent") {
            r.picture.transparent = true;
        } else if (a == "--mirror") {
            r.picture.mirror = true;
        } else if (a == "--filter") {
            const std::string* v = value("a filter number");
            if (!v) return std::nullopt;
            if (!ParseInt(*v, 0, 7, n)) {
                error = "--filter wants a number from 0 to 7, not \"" + *v + "\"";
                return std::nullopt;
            }
            r.picture.filter = static_cast<int>(n);
        } else if (a == "--strength") {
            const std::string* v = value("a slider value");
            if (!v) return std::nullopt;
            if (!ParseNumber(*v, r.picture.strength) || r.picture.strength < 0 || r.picture.strength > 5) {
                error = "--strength wants a number from 0 to 5, not \"" + *v + "\"";
                return std::nullopt;
            }
            haveStrength = true;
        } else if (a == "--random") {
            r.random = true;
        } else if (a == "--seed") {
            const std::string* v = value("a number");
            if (!v) return std::nullopt;
            if (!ParseInt(*v, 0, 4294967295LL, n)) {
                error = "--seed wants a whole number from 0 to 4294967295, not \"" + *v + "\"";
                return std::nullopt;
            }
            r.seed = static_cast<unsigned>(n);
            haveSeed = true;
        } else if (a != "-" && !a.empty() && a[0] == '-') {
            error = "unknown option \"" + a + "\"";
            return std::nullopt;
        } else if (r.input.empty() && !a.empty()) {
            // A lone - gets here too: it names standard input.
            r.input = a;
        } else {
            error = "more than one input (\"" + r.input + "\", \"" + a + "\")";
            return std::nullopt;
        }
    }
    // True in both wrong cases: --random with an input, and neither of them. These checks follow
    // the loop so that options may come in any order, --strength before --filter for instance.
    if (r.random == !r.input.empty()) {
        error =
            r.random ? "--random draws its own work: give no input" : "no input (a work file, a card or -)";
        return std::nullopt;
    }
    if (haveSeed && !r.random) {
        error = "--seed goes with --random";
        return std::nullopt;
    }
    if (haveStrength && r.picture.filter == 0) {
        error = "--strength goes with --filter 1 to 7";
        return std::nullopt;
    }
    if (r.output.empty()) {
        error = "no output (-o OUT.png)";
        return std::nullopt;
    }
    return r;
}

// Can be called again: the loader is made and the tables are read only while they are missing. An
// empty table after Init is the sign that the assets could not be read.
bool LoadAvatarCatalogue(std::string* error) {
    // The avatar's templates name the modules' components (the bubble's MoveItem).
    RegisterAppModules();
    AvatarDressDataSerializer::Register();
    LocalDataManager::Instance().init();
    if (!LoaderManager::Instance().loader)
        LoaderManager::Instance().loader = std::make_unique<AssetBundleLoader>();
    DressData& dd = DressData::Instance();
    if (dd.DressUpTableDic.size() == 0) dd.Init();
    if (dd.DressUpTableDic.size() == 0 || dd.FilePathTableDic.size() == 0) {
        if (error) *error = "the part catalogue cannot be loaded from " + Resources::Root();
        return false;
    }
    return true;
}

int RunRenderCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& err) {
    std::string error;
    const auto request = ParseRenderArgs(args, error);
    if (!request) {
        err << "zandoro render: " << error << " (see zandoro --help)\n";
        return 2;
    }
    // Made before scratch and so undone after it; both clean up on every return below.
    QuietLog quiet;
    ScratchFolder scratch;
    if (scratch.path.empty()) {
        err << "zandoro render: no scratch folder can be made\n";
        return 1;
    }
    // Must precede the catalogue, whose LocalDataManager::init would otherwise work in whatever
    // data folder was set before.
    AppFolders::SetDataFolder(scratch.path);
    SaveStore::Default().SetBaseFolder(scratch.path);
    if (!LoadAvatarCatalogue(&error)) {
        err << "zandoro render: " << error << "\n";
        return 1;
    }
    AvatarDressData record;
    std::vector<std::string> dropped;
    if (request->random) {
        record = RandomRecord(request->seed);
    } else if (!ReadInput(*request, in, record, dropped, error)) {
        err << "zandoro render: " << error << "\n";
        return 1;
    }
    // Left-out parts are a warning only: the work is painted without them.
    if (!dropped.empty()) err << "zandoro render: " << WorkCard::DroppedSummary(dropped) << "\n";
    WorkPicture painter;
    const auto picture = painter.Render(record, request->picture, &error);
    if (!picture) {
        err << "zandoro render: " << error << "\n";
        return 1;
    }
    // The record goes in with the picture, so the output can be given back as input.
    const auto card = WorkCard::Encode(*picture, record);
    if (card.empty()) {
        err << "zandoro render: the picture could not be encoded\n";
        return 1;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(card.data()), card.size());
    if (!AtomicFile::Write(request->output, bytes, &error)) {
        err << "zandoro render: " << request->output << ": " << error << "\n";
        return 1;
    }
    return 0;
}

// Works on the data folder already set, with no scratch folder, since the new work is to stay.
int RunOpenCard(const std::filesystem::path& card, std::ostream& out, std::ostream& err) {
    QuietLog quiet;
    std::string error;
    if (!LoadAvatarCatalogue(&error)) {
        err << "zandoro --open: " << error << "\n";
        return 1;
    }
    WorkCard::Imported imported;
    if (!WorkCard::ImportFile(card.string(), imported, &error)) {
        err << "zandoro --open: " << card.string() << ": " << error << "; nothing was added\n";
        return 1;
    }
    // The work is announced only once the data is written, so the printed number is one that is
    // stored.
    if (!SaveStore::Default().Sync()) {
        err << "zandoro --open: the gallery's data could not be written\n";
        return 1;
    }
    out << card.string() << ": added to the gallery as work " << imported.roleID << "\n";
    if (!imported.dropped.empty()) out << WorkCard::DroppedSummary(imported.dropped) << "\n";
    return 0;
}
