#pragma once
// Test helpers of the dress module: a sandbox with a small catalogue written as table files, a loader
// whose pictures are empty boxes of chosen sizes (it records every name asked for), and the avatar view
// templates copied from the shipped resources.
#include "dress/AvatarDressDataSerializer.h"
#include "dress/DressData.h"
#include "dress/DressModule.h"
#include "dress/WorksData.h"
#include "frame/FrameTestSupport.h"
#include "frame/ILoader.h"
#include "platform/core/Sprite.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// One parts row of a fixture table.
struct FixtureRow {
    int id;
    int type;
    int layer = 10;
    int model = 0;
    int colorType = 1;
    int unlock = 0;
    bool active = true;
    std::vector<std::string> layers = {};
    bool single = false; // no groupID at all
};

inline std::string TableText(const std::vector<std::string>& lines) {
    std::string out = "[\n";
    for (std::size_t i = 0; i < lines.size(); ++i)
        out += lines[i] + (i + 1 < lines.size() ? ",\n" : "\n");
    return out + "]";
}

inline std::string RowJson(const FixtureRow& r) {
    std::ostringstream s;
    s << "{\"ID\":" << r.id;
    if (!r.single) {
        s << ",\"groupID\":[";
        for (std::size_t i = 0; i < r.layers.size(); ++i)
            s << (i ? "," : "") << '"' << r.layers[i] << '"';
        s << "]";
    }
    s << ",\"typeID\":" << r.type << ",\"typeName\":\"t\",\"layerIndex\":" << r.layer
      << ",\"isPictureName\":" << r.model << ",\"colorType\":" << r.colorType
      << ",\"unlockType\":" << r.unlock << ",\"isActive\":" << (r.active ? "true" : "false")
      << ",\"isNew\":false}";
    return s.str();
}

// The default fixture catalogue: every category has a one-layer first row (id 22CC01, layer index
// 10 * category), and some categories hold the rows the tests need.
inline std::vector<FixtureRow> DefaultRows() {
    std::vector<FixtureRow> rows = {
        {220101, 1, 10, 1, 0, 0, true, {}, true},                 // body: one picture, no colour type
        {220102, 1, 10, 1, 0, 0, true, {}, true},                 // a second body
        {220201, 2, 20, 0, 1, 0, true, {"220201_1", "220201_2"}}, // ears: two layers
        {220200, 2, 20, 2, 1, 0, true, {}, true},                 // ears: the remove row
        {220301, 3, 30, 0, 1, 0, true, {"220301_1", "220301_2", "220301_3"}},
        {220401, 4, 40, 0, 1, 0, true, {"220401_1", "220401_2", "220401_3"}},
        {220402, 4, 40, 1, 1, 0, true, {"220402_1", "220402_2"}},   // layered and a main picture
        {220403, 4, 40, 0, 1, 1, true, {"220403_1"}},               // locked, random-box kind
        {220404, 4, 40, 0, 1, 0, false, {"220404_1"}},              // inactive
        {220405, 4, 40, 0, 1, 2, true, {"220405_1"}},               // locked, other kind
        {220601, 6, 60, 1, 1, 0, true, {}, true},                   // mouth: one recolourable picture
        {220602, 6, 60, 0, 1, 0, true, {}, true},                   // one picture drawn by nothing
        {220603, 6, 60, 1, 0, 0, true, {}, true},                   // one picture, no colour type
        {221301, 13, 130, 0, 1, 2, true, {"221301_1"}},             // hands: locked
        {221302, 13, 130, 0, 1, 0, false, {"221302_1"}},            // hands: inactive
        {221300, 13, 130, 2, 1, 0, true, {}, true},                 // hands: the remove row
        {221501, 15, 150, 0, 1, 0, true, {"221501_1", "221501_2"}}, // dialog
        {221601, 16, 0, 0, 1, 0, true, {"221601_1", "221601_2"}},   // background
    };
    for (int t : {5, 7, 8, 9, 10, 11, 12, 14})
        rows.push_back(
            {220001 + t * 100, t, t * 10, 0, 1, 0, true, {std::to_string(220001 + t * 100) + "_1"}});
    return rows;
}

inline const char* kCategoryPaths[] = {"1_body",     "2_ears",     "3_eyes",     "4_bangs",
                                       "5_backhair", "6_mouth",    "7_eyebrows", "8_tattoo",
                                       "9_picture",  "10_faceacc", "11_headacc", "12_clothes",
                                       "13_hands",   "14_wings",   "15_dialog",  "16_background"};

// Pictures for any name: 1080 x 1080 boxes unless a size is given.
class FakeLoader : public ILoader {
public:
    std::map<std::string, Vector2> sizes;
    std::vector<std::string> asked;
    std::vector<std::string> missing; // names answered with no picture
    Routine Init() override { co_return; }
    std::shared_ptr<const Template> LoadPrefab(const std::string& path) override {
        return Resources::LoadTemplate(path);
    }
    std::shared_ptr<Sprite> GetGroupAssetsFromAB(const std::string&, const std::string& name) override {
        return GetABAsset(name);
    }
    std::shared_ptr<Sprite> GetABAsset(const std::string& name) override {
        asked.push_back(name);
        if (std::find(missing.begin(), missing.end(), name) != missing.end()) return nullptr;
        auto s = std::make_shared<Sprite>();
        s->name = name;
        auto it = sizes.find(name);
        s->size = it == sizes.end() ? Vector2{1080, 1080} : it->second;
        s->textureRect = {0, 0, s->size.x, s->size.y};
        return s;
    }
    void UnloadUnUsedAtlas(bool) override {}
};

struct DressSandbox : FrameSandbox {
    FakeLoader* loader = nullptr;

    explicit DressSandbox(const std::vector<FixtureRow>& rows = DefaultRows(),
                          const std::string& initial = "220101#220201#220301#220401#220102") {
        std::vector<std::string> parts, paths, colors;
        for (const FixtureRow& r : rows)
            parts.push_back(RowJson(r));
        for (int t = 1; t <= 16; ++t)
            paths.push_back("{\"ID\":" + std::to_string(t) + ",\"path\":\"" + kCategoryPaths[t - 1] +
                            "\",\"typeID\":" + std::to_string(t) + "}");
        colors.push_back(R"({"ID":1,"rowId":1,"type":0,"colorLabel":"FFFFFF"})");
        WriteResource("Table/deploy_dressup.txt", TableText(parts));
        WriteResource("Table/filepath.txt", TableText(paths));
        WriteResource("Table/total_color.txt", TableText(colors));
        WriteResource("Table/global.txt",
                      TableText({R"({"stringID":"initialcharacter","param":")" + initial + "\"}",
                                 R"({"stringID":"randomcolor","param":"FF0000#00FF00#0000FF"})",
                                 R"({"stringID":"randomtype","param":"2#8"})",
                                 R"({"stringID":"randommusthave","param":"3#4"})",
                                 R"({"stringID":"praiseandreward","param":"220404"})"}));
        for (const char* name : {"BodyItem", "BodyImage"})
            WriteResource(std::string("Prefabs/Dress/") + name + ".json",
                          ReadShipped(std::string("Resources/Prefabs/Dress/") + name + ".json"));
        // The record serializer and the template components the avatar view names.
        RegisterDressModule();
        LocalDataManager::Instance().init();
        auto fake = std::make_unique<FakeLoader>();
        loader = fake.get();
        LoaderManager::Instance().loader = std::move(fake);
        DressData::Instance().Init();
        DressData::Instance().SeedRandom(7);
    }

    // The global data file's name in the store.
    static std::string GlobalFile() {
        return LocalDataManager::fomatUrl(LocalDataManager::Instance().globleDataPath);
    }

    // Only what a fresh process would find on the disk: a new store over the same folder, the dress
    // singletons rebuilt and the catalogue loaded again (with the first character when asked).
    void RestartProcess(bool withInitialCharacter) {
        store = Reopen();
        LocalDataManager::Instance().SetStore(store.get());
        WorksData::SetInstance(nullptr);
        DressData::SetInstance(nullptr);
        DressData::Instance().Init();
        if (withInitialCharacter) DressData::Instance().SetInitialBodyData(true);
    }

    // A file of the source tree's assets/.
    static std::string ReadShipped(const std::string& path) {
        std::ifstream in(std::string(ZD_SOURCE_DIR) + "/assets/" + path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
};
