#pragma once
// One saved work: the parts worn, their layer colours as text, the speech bubble's text and position,
// and the work's number and name. A fresh record has empty names and maps and no parts map at all
// (BodyDataDic is null); drawing such a record shows nothing. Copies share the parts map, as the record
// being edited shares it with the live avatar state.
#include "dress/AvatarVec2.h"
#include "dress/BigEquipType.h"
#include "frame/LocalDataManager.h"

#include <map>
#include <memory>
#include <string>

class AvatarDressData : public LocalData {
public:
    using ColorMap = std::map<BigEquipType, std::map<int, std::string>>;
    using BodyMap = std::map<BigEquipType, int>;

    int roleID = 0;
    std::string roleName;
    std::string Text;
    // Per category, each layer's colour as eight upper-case hexadecimal digits RRGGBBAA.
    ColorMap ColorDataDic;
    // At most the Dialog entry: where the speech bubble was put.
    std::map<BigEquipType, AvatarVec2> BodyVecDic;
    // The part worn in each category, -1 for none; null when the record carries no parts map.
    std::shared_ptr<BodyMap> BodyDataDic;
};
