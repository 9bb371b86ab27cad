/*
 * Loads the dress-up tables, holds the avatar being edited and turns it into a record that can be
 * saved. Init fills the tables the lookups read, so it has to run first. SetInitialBodyData or
 * UseRecordParts then puts up a parts map, the views change that map and the colour map in place,
 * GetDressBodyData gathers both into MyAvararDressData, and SaveDressData hands that record to
 * WorksData. The parts map is shared by pointer between the live state and the record. Unlocked
 * ids take a separate path: read once into a cache, written back with each new unlock.
 */
#include "dress/DressData.h"

#include "dress/BodyItem.h"
#include "dress/ColorItem.h"
#include "dress/ConstClass.h"
#include "dress/DressItemBase.h"
#include "dress/WorksData.h"
#include "frame/FrameGameData.h"
#include "frame/TableManager.h"
#include "frame/TableTools.h"
#include "frame/TrackingSDK.h"
#include "frame/Utility.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <charconv>

namespace {
// Keeps empty pieces: "1##2" gives "1", "" and "2", and an empty text gives one empty piece, so
// the result is never empty.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(sep, start);
        out.push_back(text.substr(start, at - start));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}

// Accepts a text only if the number fills it to the end: "12x" is refused, and so is a number too
// large for int. The out value may have been written even when the answer is false.
bool ParseInt(const std::string& text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

// The exception stops here, so a table that breaks does not keep Init from loading the next ones.
template <class Map> void LoadOne(const char* path, Map& into) {
    try {
        TableManager::Instance().LoadTable(path, into);
    } catch (const std::exception& e) {
        Log::Error(std::string("DressData: ") + e.what());
    }
}

bool IsCategory(BigEquipType t) {
    const int v = static_cast<int>(t);
    return v >= kFirstBigEquipType && v <= kLastBigEquipType;
}
} // namespace

// Seeded from the system, so picks differ between runs unless SeedRandom is called.
DressData::DressData() : rng_(std::random_device{}()) {}
DressData::~DressData() = default;

void DressData::Init() {
    FrameGameData::Instance().isInit = true;
    // InitFilter appends to the list, so Init is meant to run once per instance.
    InitFilter();
    LoadOne("Table/deploy_dressup", DressUpTableDic);
    LoadOne("Table/filepath", FilePathTableDic);
    LoadOne("Table/total_color", ColorTableDic);
    LoadOne("Table/global", GlobalTableDic);
}

void DressData::InitFilter() {
    FilterVecList.push_back({0, 0, 0, -1});
    // The position in the list is the filter's index, and the hues are not in numeric order: -0.5
    // is filter 4 and -0.62 is filter 5.
    for (float hue : {-1.0f, -0.9f, -0.8f, -0.5f, -0.62f, -0.34f, -0.07f})
        FilterVecList.push_back({hue, 1, 1, -0.8f});
}

const DressUpJsonObject* DressData::GetDressForID(int id) const {
    return TableTools::Instance().getDataByID(id, DressUpTableDic);
}
const FilePathJsonObject* DressData::GetFilePathType(int id) const {
    return TableTools::Instance().getDataByID(id, FilePathTableDic);
}
const GlobalJsonObject* DressData::GetGlobalData(const std::string& id) const {
    return TableTools::Instance().getDataByID(id, GlobalTableDic);
}

const DressUpJsonObject* DressData::GetDressForBigEquipType(BigEquipType bigID) const {
    for (const auto& entry : DressUpTableDic)
        if (entry.second.typeID == bigID) return &entry.second;
    return nullptr;
}

std::vector<BigEquipType> DressData::SortingDressItem() const {
    std::vector<BigEquipType> order;
    std::map<BigEquipType, int> layer;
    for (const auto& entry : DressUpTableDic)
        layer.emplace(entry.second.typeID, entry.second.layerIndex); // the first row of each category wins
    for (int t = kFirstBigEquipType; t <= kLastBigEquipType; ++t)
        order.push_back(static_cast<BigEquipType>(t));
    auto key = [&layer](BigEquipType t) {
        auto it = layer.find(t);
        return it == layer.end() ? 0 : it->second;
    };
    // Equal keys are not exchanged with each other, yet a swap can carry one past its equal. With
    // layers 5, 5, 3 for categories 1, 2, 3, the first pass swaps 1 with 3 and leaves 3, 2, 1; the
    // tie between 2 and 1 then stays as it is.
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        for (std::size_t j = i + 1; j < order.size(); ++j)
            if (key(order[j]) < key(order[i])) std::swap(order[i], order[j]);
    return order;
}

// Refills an existing map instead of replacing it, so a record that shares the pointer sees the
// reset as well.
void DressData::InitDressBodyData() {
    if (!DressBodyDataDic) DressBodyDataDic = std::make_shared<BodyMap>();
    for (int t = kFirstBigEquipType; t <= kLastBigEquipType; ++t)
        (*DressBodyDataDic)[static_cast<BigEquipType>(t)] = -1;
}

void DressData::InitDressColorData() {
    for (int t = kFirstBigEquipType; t <= kLastBigEquipType; ++t)
        DressColorDataDic[static_cast<BigEquipType>(t)] = {};
}

void DressData::SetInitialBodyData(bool isInitial) {
    InitDressBodyData();
    InitDressColorData();
    if (!isInitial) {
        (*DressBodyDataDic)[BigEquipType::Body] = 220101;
        return;
    }
    const GlobalJsonObject* initial = GetGlobalData("initialcharacter");
    if (!initial) return;
    for (const std::string& piece : Split(initial->param, '#')) {
        int id = 0;
        // HasDress has to come before GetDressForID, which answers an unknown id with the table's
        // first row; the bad id would then be stored under that row's category. Pieces are handled
        // in order, so of two ids of one category the later one stays.
        if (!ParseInt(piece, id) || !HasDress(id)) {
            Log::Error("DressData: initialcharacter names no part \"" + piece + "\"");
            continue;
        }
        const DressUpJsonObject* row = GetDressForID(id);
        if (IsCategory(row->typeID)) (*DressBodyDataDic)[row->typeID] = id;
    }
}

void DressData::InitDressRoleColor() {
    struct Entry {
        BigEquipType type;
        int layer;
        Color color;
    };
    static constexpr Color kMint{216, 255, 232, 255}, kWhite{255, 255, 255, 255}, kAqua{208, 251, 255, 255},
        kPink{255, 157, 181, 255}, kCyan{134, 243, 255, 255}, kLavender{160, 166, 255, 255},
        kInk{21, 21, 21, 255}, kButter{255, 242, 154, 255};
    static const Entry kDefaults[] = {
        {BigEquipType::Body, 0, kMint},        {BigEquipType::Ears, 0, kMint},
        {BigEquipType::Eyes, 0, kWhite},       {BigEquipType::Eyes, 1, kAqua},
        {BigEquipType::Eyes, 2, kWhite},       {BigEquipType::Bangs, 0, kPink},
        {BigEquipType::Bangs, 1, kPink},       {BigEquipType::Bangs, 2, kCyan},
        {BigEquipType::Backhair, 0, kCyan},    {BigEquipType::Backhair, 1, kWhite},
        {BigEquipType::Tattoo, 0, kLavender},  {BigEquipType::Tattoo, 1, kPink},
        {BigEquipType::Faceacc, 0, kLavender}, {BigEquipType::Faceacc, 1, kPink},
        {BigEquipType::Clothes, 0, kInk},      {BigEquipType::Clothes, 1, kButter},
    };
    // Sets the listed layers and leaves others alone, so colours from an earlier avatar would stay
    // without the reset beforehand.
    for (const Entry& e : kDefaults)
        DressColorDataDic[e.type][e.layer] = e.color;
}

void DressData::UseRecordParts(AvatarDressData& record) {
    // The new map goes into the caller's record too, so later edits of the live map show up there.
    if (!record.BodyDataDic) {
        record.BodyDataDic = std::make_shared<BodyMap>();
        for (int t = kFirstBigEquipType; t <= kLastBigEquipType; ++t)
            (*record.BodyDataDic)[static_cast<BigEquipType>(t)] = -1;
    }
    DressBodyDataDic = record.BodyDataDic;
}

int DressData::RandomRange(int count) {
    // The distribution needs a lower bound no greater than the upper one; a count of 0 would ask
    // for the range 0 to -1.
    if (count <= 0) return 0;
    return std::uniform_int_distribution<int>(0, count - 1)(rng_);
}

int DressData::GetRandomDressUpID(BigEquipType bigID) {
    UnlockMap& unlocked = AllUnlockItem();
    std::vector<int> ids;
    for (const auto& entry : DressUpTableDic) {
        const DressUpJsonObject& row = entry.second;
        if (row.typeID != bigID) continue;
        bool ok = row.unlockType == 0 && row.isActive && row.isPictureName != DressModel::Delete;
        // An unlocked id overrides all three conditions: a locked, inactive or remove row becomes
        // a candidate once its id is in the list.
        if (!ok) {
            const std::vector<int>& list = unlocked[row.typeID];
            ok = std::find(list.begin(), list.end(), row.ID) != list.end();
        }
        if (ok) ids.push_back(row.ID);
    }
    if (ids.empty()) return -1;
    return ids[static_cast<std::size_t>(RandomRange(static_cast<int>(ids.size())))];
}

int DressData::GetRandomBoxID() {
    UnlockMap& unlocked = AllUnlockItem();
    std::vector<int> ids;
    for (const auto& entry : DressUpTableDic) {
        const DressUpJsonObject& row = entry.second;
        if (row.unlockType != 1 || !row.isActive) continue;
        const std::vector<int>& list = unlocked[row.typeID];
        if (std::find(list.begin(), list.end(), row.ID) == list.end()) ids.push_back(row.ID);
    }
    if (ids.empty()) return -1;
    return ids[static_cast<std::size_t>(RandomRange(static_cast<int>(ids.size())))];
}

DressData::UnlockMap& DressData::AllUnlockItem() {
    // Storage is read once; afterwards the cached map is the truth, and the returned reference
    // stays valid as long as this object lives.
    if (!allUnlockItem) {
        UnlockMap defaults;
        for (int t = kFirstBigEquipType; t <= kLastBigEquipType; ++t)
            defaults[static_cast<BigEquipType>(t)];
        UnlockMap stored =
            LocalDataManager::Instance().ReadGlobleData<UnlockMap>(ConstClass::UnLockDressData, defaults);
        // A stored map written before a category existed still answers for it.
        for (auto& entry : defaults)
            stored.try_emplace(entry.first);
        allUnlockItem = std::make_unique<UnlockMap>(std::move(stored));
    }
    return *allUnlockItem;
}

void DressData::SaveAllUnlockItem(BigEquipType bigID, int id) {
    // This call also fills the cache, which is why allUnlockItem can be dereferenced below.
    std::vector<int>& list = AllUnlockItem()[bigID];
    if (std::find(list.begin(), list.end(), id) != list.end()) return;
    list.push_back(id);
    auto& m = LocalDataManager::Instance();
    m.SaveGlobleData<UnlockMap>(ConstClass::UnLockDressData, *allUnlockItem);
    // When writing fails, the id stays unlocked in memory for the rest of the run.
    if (!m.SyncGlobleData()) Log::Error("DressData: the unlocked parts could not be stored");
}

void DressData::SaveDressNewID(int dressID) {
    // Not checked for duplicates: each entry stands for one reward, and a click on the item takes
    // out one entry.
    DressNewList.push_back(dressID);
    const DressUpJsonObject* row = GetDressForID(dressID);
    if (!row) return;
    if (std::find(DressTypeNewList.begin(), DressTypeNewList.end(), row->typeID) == DressTypeNewList.end())
        DressTypeNewList.push_back(row->typeID);
}

void DressData::UpdateDressItemSelect() {
    for (const Handle<DressItemBase>& item : TargetDressList)
        if (DressItemBase* i = item.Get()) i->OnSelect();
}

void DressData::UpdateColorItemSelect() {
    for (const auto& entry : DressColorDic)
        if (ColorItem* item = entry.second.Get()) item->checkImage();
}

void DressData::GetDressBodyData() {
    // The number and the name must be read before the record is replaced below, since both come
    // from the old one when editing. For a new work the number is provisional until SaveDressData
    // takes the final one.
    const int number = isEdit ? MyAvararDressData.roleID : WorksData::Instance().NextRoleID();
    // A work the user named keeps its name when it is saved again.
    const std::string keptName = isEdit ? MyAvararDressData.roleName : std::string();
    MyAvararDressData = AvatarDressData();
    // A category without colours still gets an entry with no layers, so the record holds the same
    // categories as the live map.
    for (const auto& category : DressColorDataDic) {
        auto& texts = MyAvararDressData.ColorDataDic[category.first];
        for (const auto& layer : category.second)
            texts[layer.first] = Utility::ColorToHex(layer.second);
    }
    if (!DressBodyDataDic) InitDressBodyData();
    MyAvararDressData.BodyDataDic = DressBodyDataDic;
    // Without an avatar view the text and position keep the defaults of a fresh record.
    if (DressBodyItem) {
        MyAvararDressData.Text = DressBodyItem->DialogText();
        MyAvararDressData.BodyVecDic = DressBodyItem->GetBodyPos();
    }
    MyAvararDressData.roleID = number;
    MyAvararDressData.roleName = keptName.empty() ? "Unnamed-" + std::to_string(number) : keptName;
}

// Works on what GetDressBodyData collected, so that has to run first.
bool DressData::SaveDressData() {
    AvatarDressData& data = MyAvararDressData;
    bool written = false;
    if (isEdit) {
        written = WorksData::Instance().SaveAvatarDressData(data.roleID, data);
    } else {
        // Built from the old number, before roleID changes, to tell an automatic name from a
        // chosen one. If the record says 4 and the number taken is 6, "Unnamed-4" becomes
        // "Unnamed-6", while any other non-empty name is kept.
        const std::string provisional = "Unnamed-" + std::to_string(data.roleID);
        const int number = WorksData::Instance().TakeNewRoleID();
        if (data.roleName.empty() || data.roleName == provisional)
            data.roleName = "Unnamed-" + std::to_string(number);
        data.roleID = number;
        written = WorksData::Instance().SaveAvatarDressData(number, data);
    }
    // Edit mode ends and the event below is sent whether or not the file was written; the caller
    // learns of a failure from the return value.
    isEdit = false;
    std::vector<int> worn;
    if (data.BodyDataDic)
        for (const auto& entry : *data.BodyDataDic)
            if (entry.second != -1) worn.push_back(entry.second);
    TrackingSDK::Instance().EventTrack("zelta_save", AnalyticsProperties{{"save_itemid", std::move(worn)}});
    return written;
}
