#pragma once
// The dress catalogue (the four tables, loaded once at launch) and the state of the avatar being edited:
// the part worn in each category (-1 for none), the colour of each layer of each worn part, the parts
// unlocked by the user (stored in the global data), the parts and categories marked new (memory only),
// and the views of the dress panel that the other dress-up pieces reach through it. One per process;
// main thread only.
//
// Lookups by id log a miss and answer with the table's first row (nullptr only for an empty table).
// Every category map holds the keys Body to Background once SetInitialBodyData has run. The parts map
// may be the very map of a saved record (GetDressBodyData, UseRecordParts): no copy is made.
#include "dress/AvatarDressData.h"
#include "dress/DressJsonObjects.h"
#include "frame/OrderedMap.h"
#include "frame/SingleTon.h"
#include "platform/core/Math.h"
#include "platform/scene/Object.h"

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

class BodyItem;
class ColorItem;
class DressItemBase;

class DressData : public SingleTon<DressData> {
public:
    using BodyMap = AvatarDressData::BodyMap;
    using ColorMap = std::map<BigEquipType, std::map<int, Color>>;
    using UnlockMap = std::map<BigEquipType, std::vector<int>>;

    DressData();
    ~DressData();

    // The avatar view of the dress panel; empty until the panel builds it.
    std::shared_ptr<BodyItem> DressBodyItem;
    bool isEdit = false;
    OrderedMap<int, DressUpJsonObject> DressUpTableDic;
    OrderedMap<int, FilePathJsonObject> FilePathTableDic;
    OrderedMap<int, ColorJsonObject> ColorTableDic;
    OrderedMap<std::string, GlobalJsonObject> GlobalTableDic;
    // The eight picture filters: hue, saturation, value and alpha adjustments.
    std::vector<Vector4> FilterVecList;
    // The layer the colour panel recolours (0 to 3).
    int DressColorIndex = 0;
    AvatarDressData MyAvararDressData;
    BigEquipType currentOpenGroup = BigEquipType::Body;
    // The item views now in the grid, in grid order.
    std::vector<Handle<DressItemBase>> TargetDressList;
    // The rows the grid offers per category (rows of DressUpTableDic, which never moves after Init).
    std::map<BigEquipType, std::vector<DressUpJsonObject*>> DressItemDataDic;
    std::shared_ptr<BodyMap> DressBodyDataDic;
    ColorMap DressColorDataDic;
    // Part ids marked new (an id may be held more than once) and their categories (each once).
    std::vector<int> DressNewList;
    std::vector<BigEquipType> DressTypeNewList;
    // The swatches of the colour panel by their position (each registers itself when it is built).
    std::map<int, Handle<ColorItem>> DressColorDic;

    // Marks the framework initialised, fills the filters and loads the four tables in order. A table that
    // fails to load is logged; the rows read before the failure stay.
    void Init();
    void InitFilter();

    const DressUpJsonObject* GetDressForID(int id) const;
    const FilePathJsonObject* GetFilePathType(int id) const;
    const GlobalJsonObject* GetGlobalData(const std::string& id) const;
    // The first row of the category in table order, or nullptr.
    const DressUpJsonObject* GetDressForBigEquipType(BigEquipType bigID) const;
    // True when the parts table has a row of this id (no fallback, nothing logged).
    bool HasDress(int id) const { return DressUpTableDic.Contains(id); }

    // The categories in drawing order: an exchange sort by the layerIndex of each category's first row
    // (a category without rows counts as 0). The sort is not stable, on purpose: the shipped order
    // depends on its exchanges.
    std::vector<BigEquipType> SortingDressItem() const;

    // Resets the avatar: every category -1 and an empty colour map; then either the first character of
    // "initialcharacter" (isInitial) or only the body 220101.
    void SetInitialBodyData(bool isInitial);
    void InitDressBodyData();
    void InitDressColorData();
    // Adds the first character's default layer colours; follows a reset of the colour maps.
    void InitDressRoleColor();
    // Makes the record's parts map the live one; a record without one is given a map of empty
    // categories first, so the live map is never missing.
    void UseRecordParts(AvatarDressData& record);

    // A random wearable part of the category (free, active and not a remove row, or unlocked), or -1.
    int GetRandomDressUpID(BigEquipType bigID);
    // A random locked part of kind 1 that is active and not yet unlocked, or -1.
    int GetRandomBoxID();
    // A uniform integer in [0, count); 0 when count is not positive.
    int RandomRange(int count);
    void SeedRandom(unsigned seed) { rng_.seed(seed); }

    // The unlocked part ids per category, read from the global data on first use (every category
    // present, each possibly empty).
    UnlockMap& AllUnlockItem();
    // Appends the id to its category's list and writes the global data to storage at once, so an unlock
    // paid for with a video survives an abrupt end; an id already there changes nothing.
    void SaveAllUnlockItem(BigEquipType bigID, int id);
    void SaveDressNewID(int dressID);

    void UpdateDressItemSelect();
    // Every swatch of the colour panel shows again whether it is the colour of the selected layer.
    void UpdateColorItemSelect();

    // Collects the avatar on screen into a fresh MyAvararDressData (number, name, colours as text, the
    // live parts map itself, the bubble's text and position).
    void GetDressBodyData();
    // Saves MyAvararDressData: back to its own file when editing, else as a new work with a number never
    // given before; then sends "zelta_save". False (logged) when the file could not be written.
    bool SaveDressData();

private:
    std::mt19937 rng_;
    std::unique_ptr<UnlockMap> allUnlockItem;
};
