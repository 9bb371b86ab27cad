/*
 * Reads two category lists from the global table and uses them to redress a body map.
 * FromCatalogue fills allList and haveList through ParseCategories, and Draw then walks the
 * categories, changing both the given map and the colours held by DressData.
 */
#include "dress/RandomOutfit.h"

#include "dress/DressData.h"

#include <algorithm>
#include <charconv>

std::vector<int> RandomOutfit::ParseCategories(const std::string& param) {
    std::vector<int> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = param.find('#', start);
        const std::string piece =
            param.substr(start, at == std::string::npos ? std::string::npos : at - start);
        int value = 0;
        // A piece counts only if it is consumed to its end: "5##x#-1#07" gives 5, -1 and 7, while
        // the empty piece and "x" are passed over.
        const auto r = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        if (!piece.empty() && r.ec == std::errc() && r.ptr == piece.data() + piece.size())
            out.push_back(value);
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return out;
}

RandomOutfit RandomOutfit::FromCatalogue(const DressData& dd) {
    RandomOutfit outfit;
    if (const GlobalJsonObject* row = dd.GlobalTableDic.Find("randomtype"))
        outfit.allList = ParseCategories(row->param);
    if (const GlobalJsonObject* row = dd.GlobalTableDic.Find("randommusthave"))
        outfit.haveList = ParseCategories(row->param);
    return outfit;
}

void RandomOutfit::Draw(DressData& dd, AvatarDressData::BodyMap& parts) const {
    auto holds = [](const std::vector<int>& list, int c) {
        return std::find(list.begin(), list.end(), c) != list.end();
    };
    for (int c = static_cast<int>(BigEquipType::Ears); c <= static_cast<int>(BigEquipType::Background); ++c) {
        const auto category = static_cast<BigEquipType>(c);
        // The coin is drawn before the lists are consulted, even when its result cannot matter;
        // skipping it for some categories would shift the later draws of the same seed.
        const int coin = dd.RandomRange(2);
        parts[category] = -1;
        // The colours of the part taken off go with it; the new part's layers get new ones.
        dd.DressColorDataDic[category].clear();
        if ((coin == 0 && holds(allList, c)) || holds(haveList, c))
            parts[category] = dd.GetRandomDressUpID(category);
    }
}
