#pragma once
// The draw of a random outfit, shared by the dress screen's random button and the command line: for each
// category from Ears to Background in order, one fair coin is drawn and the category emptied; it is then
// dressed (DressData::GetRandomDressUpID, which may give -1) when the coin shows 0 and the category is in
// allList, or whenever it is in haveList; the colours stored for every category it empties are dropped
// (DressData::DressColorDataDic). Body never changes. The random source is DressData's (seed it
// with DressData::SeedRandom to replay an outfit). Colours are not drawn here: the avatar draws them when
// it shows the outfit with BodyItem::isVideoRandom set. Main thread only.
#include "dress/AvatarDressData.h"

#include <string>
#include <vector>

class DressData;

class RandomOutfit {
public:
    // The categories of the global key "randomtype", in order.
    std::vector<int> allList;
    // The categories of the global key "randommusthave", in order.
    std::vector<int> haveList;

    // The pieces of a "#"-separated parameter that are decimal integers, in order (others are skipped).
    static std::vector<int> ParseCategories(const std::string& param);
    // The two lists from the catalogue's global table (empty when a key is missing).
    static RandomOutfit FromCatalogue(const DressData& dd);

    // Draws the outfit into `parts`.
    void Draw(DressData& dd, AvatarDressData::BodyMap& parts) const;
};
