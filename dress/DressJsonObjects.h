#pragma once
// The row records of the dress catalogue's four tables ("Table/deploy_dressup", "Table/filepath",
// "Table/total_color", "Table/global"). JSON keys are the field names; enumerations are stored as their
// numbers.
#include "dress/BigEquipType.h"
#include "dress/DressModel.h"
#include "frame/JsonBase.h"

#include <optional>
#include <string>
#include <vector>

// One part. `groupID`, when present, names the layer sprites in drawing order (the position is the
// layer's colour index); an absent one makes the part a single picture named by its ID.
class DressUpJsonObject : public JsonBase {
public:
    std::optional<std::vector<std::string>> groupID;
    BigEquipType typeID = BigEquipType::Anim;
    std::string typeName;
    int layerIndex = 0;
    DressModel isPictureName = DressModel::NoName;
    // 0: a chosen or saved colour does not reach the part (except in Body); 1: recolourable with the
    // colour button; other values: recolourable, button hidden.
    int colorType = 0;
    // Non-zero: locked behind a rewarded video; 1 also makes it a candidate of the random box.
    int unlockType = 0;
    bool isActive = true;
    bool isNew = false;

    void ReadFields(const JsonFields& f) override;
};

// One category: `path` names its node in the avatar view and its icon group.
class FilePathJsonObject : public JsonBase {
public:
    std::string path;
    BigEquipType typeID = BigEquipType::Anim;

    void ReadFields(const JsonFields& f) override;
};

// One colour swatch: `colorLabel` is RRGGBB or RRGGBBAA without "#".
class ColorJsonObject : public JsonBase {
public:
    int rowId = 0;
    int type = 0;
    std::string colorLabel;

    void ReadFields(const JsonFields& f) override;
};

// One global parameter, keyed by stringID; lists in `param` are separated by "#".
class GlobalJsonObject : public JsonBase {
public:
    std::string desc;
    std::string param;

    void ReadFields(const JsonFields& f) override;
};
