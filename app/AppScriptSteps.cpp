/*
 * Gives test scripts steps that act on the app's data and report or check the outcome.
 * RegisterAppScriptSteps ties each step's word to a function that receives the words after it and
 * returns an empty string on success or a message on failure. Changes go through the app's own
 * singletons, while ReadWork and UnlockPart read back through a new SaveStore. Those singletons
 * are shared with the running app, so a step's effects carry over to the steps after it.
 */
#include "app/AppScriptSteps.h"

#include "dress/AvatarDressDataSerializer.h"
#include "dress/ConstClass.h"
#include "dress/DressData.h"
#include "dress/WorksData.h"
#include "frame/PrefsData.h"
#include "platform/device/Device.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/SaveStore.h"
#include "platform/testing/Script.h"
#include "platform/testing/TestHost.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

namespace {
using Words = std::vector<std::string>;

void Report(const std::string& line) {
    std::cout << line << std::endl; // flushed: the line is out of the process before the next step
}

// The work as stored now, read through a store of its own so that nothing cached stands in for the disk.
std::optional<AvatarDressData> ReadWork(int number) {
    AvatarDressDataSerializer::Register();
    SaveStore store(LocalDataManager::Instance().Store().BaseFolder());
    AvatarDressData record;
    if (!store.LoadInto<AvatarDressData>("AvatarDressData",
                                         LocalDataManager::fomatUrl(WorksData::WorkPath(number)), record))
        return std::nullopt;
    return record;
}

// Accepts "last" for the final entry of WorkNumbers, or a whole positive number: "12" gives 12,
// while "12a", "0" and "-3" give nullopt. A number is not checked against the stored works;
// RenameWork finds that out when ReadWork fails.
std::optional<int> WorkNumber(const std::string& word) {
    if (word == "last") {
        const auto numbers = WorksData::WorkNumbers();
        if (numbers.empty()) return std::nullopt;
        return numbers.back();
    }
    int n = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), n);
    if (ec != std::errc() || end != word.data() + word.size() || n <= 0) return std::nullopt;
    return n;
}

bool Unlocked(const DressData::UnlockMap& unlocks, BigEquipType category, int id) {
    auto it = unlocks.find(category);
    return it != unlocks.end() && std::find(it->second.begin(), it->second.end(), id) != it->second.end();
}

std::string SaveWork(TestHost&, const Words&) {
    DressData& dress = DressData::Instance();
    dress.isEdit = false;
    dress.GetDressBodyData();
    if (!dress.SaveDressData()) return "the work could not be written";
    Report("saved work " + std::to_string(dress.MyAvararDressData.roleID));
    return {};
}

// Loads the record from the disk, changes only roleName and saves it whole, so the other fields
// are written back as loaded. The name's words are joined with one space: "rename-work last My
// Doll" stores "My Doll".
std::string RenameWork(TestHost&, const Words& words) {
    auto number = WorkNumber(words[0]);
    if (!number) return "no work \"" + words[0] + "\"";
    auto record = ReadWork(*number);
    if (!record) return "work " + std::to_string(*number) + " cannot be read";
    std::string name;
    for (std::size_t i = 1; i < words.size(); ++i)
        name += (i > 1 ? " " : "") + words[i];
    record->roleName = name;
    if (!WorksData::Instance().SaveAvatarDressData(*number, *record))
        return "work " + std::to_string(*number) + " could not be written";
    Report("renamed work " + std::to_string(*number) + " " + name);
    return {};
}

std::string UnlockPart(TestHost&, const Words&) {
    DressData& dress = DressData::Instance();
    const int id = dress.GetRandomBoxID();
    // -1 means no part is left; that counts as success, and it has to return before GetDressForID
    // is asked for the id.
    if (id == -1) {
        Report("nothing left to unlock");
        return {};
    }
    const BigEquipType category = dress.GetDressForID(id)->typeID;
    dress.SaveAllUnlockItem(category, id);
    // The part is also put on; the map has to exist before it is dereferenced.
    if (!dress.DressBodyDataDic) dress.InitDressBodyData();
    (*dress.DressBodyDataDic)[category] = id;
    // Reported only once the unlock list on the disk holds it.
    LocalDataManager& data = LocalDataManager::Instance();
    SaveStore disk(data.Store().BaseFolder());
    const auto stored = disk.Load<DressData::UnlockMap>(ConstClass::UnLockDressData,
                                                        LocalDataManager::fomatUrl(data.globleDataPath), {});
    if (!Unlocked(stored, category, id)) return "part " + std::to_string(id) + " was not stored as unlocked";
    Report("unlocked " + std::to_string(id));
    return {};
}

std::string SetPref(TestHost&, const Words& words) {
    std::string value;
    for (std::size_t i = 1; i < words.size(); ++i)
        value += (i > 1 ? " " : "") + words[i];
    PrefsData::Instance().SetString(words[0], value);
    // Saved here so that a failed write fails this step instead of passing unnoticed.
    if (!PrefsData::Instance().prefs().Save()) return "the preferences could not be written";
    Report("pref " + words[0] + " " + value);
    return {};
}

// Prints the state without judging it: an unreadable work becomes a line of its own, not a
// failure. The lines come in a fixed order: works, counter, unlocks, worn parts, then the
// preferences asked for. Part 120 worn in category 3 appears as "3:120".
std::string ReportData(TestHost&, const Words& words) {
    for (int n : WorksData::WorkNumbers()) {
        auto record = ReadWork(n);
        Report("work " + std::to_string(n) + " " + (record ? record->roleName : std::string("unreadable")));
    }
    Report("counter " + std::to_string(WorksData::Instance().DressSaveRoleID()));
    std::string ids;
    for (const auto& [category, list] : DressData::Instance().AllUnlockItem())
        for (int id : list)
            ids += " " + std::to_string(id);
    Report("unlocks" + ids);
    std::string worn;
    if (const auto& parts = DressData::Instance().DressBodyDataDic)
        for (const auto& [category, id] : *parts)
            worn += " " + std::to_string(static_cast<int>(category)) + ":" + std::to_string(id);
    Report("wearing" + worn);
    for (const std::string& key : words)
        Report("pref " + key + " " + PrefsData::Instance().GetString(key, "<none>"));
    return {};
}

// Collects the problems of all works before answering, so one run shows them together.
std::string CheckData(TestHost&, const Words&) {
    std::ostringstream problems;
    const auto numbers = WorksData::WorkNumbers();
    const int counter = WorksData::Instance().DressSaveRoleID();
    // The counter may equal the last work's number but not fall below it: works 1, 2 and 5 with a
    // counter of 4 are reported.
    if (!numbers.empty() && counter < numbers.back())
        problems << " the counter " << counter << " is behind work " << numbers.back() << ";";
    const DressData::UnlockMap& unlocks = DressData::Instance().AllUnlockItem();
    for (int n : numbers) {
        auto record = ReadWork(n);
        if (!record) {
            problems << " work " << n << " does not open;";
            continue;
        }
        if (record->roleID != n) problems << " work " << n << " holds number " << record->roleID << ";";
        if (!record->BodyDataDic) {
            problems << " work " << n << " has no parts;";
            continue;
        }
        for (const auto& [category, id] : *record->BodyDataDic) {
            // -1 stands for no part. An id HasDress doesn't know is passed over, because the next
            // line looks it up and uses the result at once.
            if (id == -1 || !DressData::Instance().HasDress(id)) continue;
            // Parts with unlockType 0 need no entry in the unlock list.
            if (DressData::Instance().GetDressForID(id)->unlockType != 0 && !Unlocked(unlocks, category, id))
                problems << " work " << n << " wears part " << id << ", which is not unlocked;";
        }
    }
    std::string text = problems.str();
    if (text.empty()) {
        Report("checked");
        return {};
    }
    // Each problem was written with a space before and a semicolon after; the outer two are
    // dropped, so " work 3 has no parts;" is returned as "work 3 has no parts".
    text.pop_back();
    return text.substr(1);
}
// expect-wearing CATEGORY ID|none|any: the part the avatar being edited wears in a category (1 body ...
// 16 background).
std::string ExpectWearing(TestHost&, const Words& words) {
    int category = 0;
    auto [end, ec] = std::from_chars(words[0].data(), words[0].data() + words[0].size(), category);
    if (ec != std::errc() || end != words[0].data() + words[0].size() || category < 1 || category > 16)
        return "CATEGORY is a number from 1 to 16";
    DressData& dress = DressData::Instance();
    // -1 covers a missing map, a category without an entry and a stored -1, so "none" accepts all
    // three.
    int worn = -1;
    if (dress.DressBodyDataDic) {
        auto it = dress.DressBodyDataDic->find(static_cast<BigEquipType>(category));
        if (it != dress.DressBodyDataDic->end()) worn = it->second;
    }
    const std::string& want = words[1];
    // Compared as text, so an ID has to be written as to_string prints it: "012" does not match
    // part 12.
    const bool ok = want == "any" ? worn != -1 : want == "none" ? worn == -1 : want == std::to_string(worn);
    if (ok) return {};
    return "category " + words[0] + " wears " + (worn == -1 ? std::string("nothing") : std::to_string(worn)) +
           ", not " + want;
}

// seed N: the dress-up randomness (random colours and outfits) replays from N, so that two runs of a
// script draw the same.
std::string Seed(TestHost&, const Words& words) {
    // Parsing into an unsigned makes from_chars refuse a minus sign, so "-1" fails instead of
    // wrapping round to a large seed.
    unsigned seed = 0;
    auto [end, ec] = std::from_chars(words[0].data(), words[0].data() + words[0].size(), seed);
    if (ec != std::errc() || end != words[0].data() + words[0].size()) return "N is a whole number";
    DressData::Instance().SeedRandom(seed);
    return {};
}

// Unlike WorkNumber it takes 0, so a script can expect that there are no works or pictures.
std::optional<int> Count(const std::string& word) {
    int n = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), n);
    if (ec != std::errc() || end != word.data() + word.size() || n < 0) return std::nullopt;
    return n;
}

// expect-works N: the works folder holds N works.
std::string ExpectWorks(TestHost&, const Words& words) {
    auto want = Count(words[0]);
    if (!want) return "N is a whole number";
    const std::size_t have = WorksData::WorkNumbers().size();
    if (have == static_cast<std::size_t>(*want)) return {};
    return "there are " + std::to_string(have) + " works, not " + words[0];
}

// The width and height in a PNG file's header; nullopt when the file does not start as a PNG.
std::optional<std::pair<int, int>> PngSize(const std::filesystem::path& file) {
    // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of type (IHDR), 4
    // of width and 4 of height. A shorter file fails the read and gives nullopt.
    unsigned char head[24] = {};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return std::nullopt;
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(std::begin(signature), std::end(signature), head) ||
        std::string(head + 12, head + 16) != "IHDR")
        return std::nullopt;
    // PNG stores numbers with the high byte first: the bytes 00 00 04 38 give 4 * 256 + 56 = 1080.
    auto be = [&](int at) {
        return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3];
    };
    return std::pair{be(16), be(20)};
}

// expect-pictures N [WxH]: the pictures folder holds N exported pictures, each a PNG (of that size).
std::string ExpectPictures(TestHost&, const Words& words) {
    auto want = Count(words[0]);
    if (!want) return "N is a whole number";
    const std::filesystem::path folder = Device::Current().PicturesFolder();
    std::vector<std::filesystem::path> pictures;
    std::error_code ec;
    // With ec, a folder that cannot be opened gives an empty walk instead of an exception, so
    // "expect-pictures 0" passes when the folder does not exist. Names starting with a dot are not
    // counted.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".png" && it->path().filename().string().front() != '.')
            pictures.push_back(it->path());
    if (pictures.size() != static_cast<std::size_t>(*want))
        return folder.string() + " holds " + std::to_string(pictures.size()) + " pictures, not " + words[0];
    for (const auto& picture : pictures) {
        auto size = PngSize(picture);
        if (!size) return picture.string() + " is not a PNG picture";
        const std::string shown = std::to_string(size->first) + "x" + std::to_string(size->second);
        if (words.size() == 2 && shown != words[1])
            return picture.string() + " is " + shown + ", not " + words[1];
        Report("picture " + picture.filename().string() + " " + shown);
    }
    return {};
}

// Reports the object and, while depth lasts, its children. An inactive object hides its whole
// subtree. Depth 1 from Canvas reports Canvas and Canvas/Panel but not Canvas/Panel/Text.
void DumpTree(const GameObject& object, const std::string& path, int depth) {
    if (!object.activeInHierarchy()) return;
    Report("tree " + path);
    if (depth == 0) return;
    for (int i = 0; i < object.ChildCount(); ++i)
        if (const GameObject* child = object.GetChild(i))
            DumpTree(*child, path + "/" + child->name, depth - 1);
}

std::string Tree(TestHost& host, const Words& words) {
    int depth = 4;
    if (words.size() == 2) {
        auto [end, ec] = std::from_chars(words[1].data(), words[1].data() + words[1].size(), depth);
        // A negative depth has to be refused: DumpTree stops only at exactly 0 and would go down
        // the whole tree.
        if (ec != std::errc() || end != words[1].data() + words[1].size() || depth < 0)
            return "DEPTH is a number";
    }
    // empty() is tested first, because words[0] exists only when a word was given. Without a path,
    // or with "/", each root is dumped under its own name.
    if (words.empty() || words[0] == "/") {
        for (const auto& root : host.scene().Roots())
            DumpTree(*root, root->name, depth);
        return {};
    }
    GameObject* at = host.Find(words[0]);
    if (!at) return "no object at " + words[0];
    DumpTree(*at, words[0], depth);
    return {};
}
} // namespace

void RegisterAppScriptSteps() {
    constexpr std::size_t kMany = 64;
    // The two numbers are the fewest and most words a step takes, as its usage text shows.
    // RenameWork, SetPref and the expect steps read words[0] or words[1] without a check of their
    // own, so a lower minimum would let them read past the end.
    RegisterScriptStep("save-work", {0, 0, "save-work", SaveWork});
    RegisterScriptStep("rename-work", {2, kMany, "rename-work N|last NAME", RenameWork});
    RegisterScriptStep("unlock-part", {0, 0, "unlock-part", UnlockPart});
    RegisterScriptStep("set-pref", {2, kMany, "set-pref KEY VALUE", SetPref});
    RegisterScriptStep("report-data", {0, kMany, "report-data [PREFKEY...]", ReportData});
    RegisterScriptStep("check-data", {0, 0, "check-data", CheckData});
    RegisterScriptStep("expect-wearing", {2, 2, "expect-wearing CATEGORY ID|none|any", ExpectWearing});
    RegisterScriptStep("expect-works", {1, 1, "expect-works N", ExpectWorks});
    RegisterScriptStep("expect-pictures", {1, 2, "expect-pictures N [WxH]", ExpectPictures});
    RegisterScriptStep("seed", {1, 1, "seed N", Seed});
    RegisterScriptStep("tree", {0, 2, "tree [PATH|/] [DEPTH]", Tree});
}
