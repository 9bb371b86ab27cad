/*
 * Checks list parsing and the draw against the sandbox catalogue over forty seeds, since one draw
 * could satisfy the rules by chance.
 */
#include "dress/RandomOutfit.h"

#include "dress/DressData.h"
#include "dress/DressTestSupport.h"

#include <gtest/gtest.h>

using B = BigEquipType;

TEST(RandomOutfitTest, MustHaveCategoriesAreAlwaysDressedOthersEmptiedAndTheBodyKept) {
    DressSandbox box; // "randomtype" 2#8, "randommusthave" 3#4
    auto& dd = DressData::Instance();
    const RandomOutfit outfit = RandomOutfit::FromCatalogue(dd);
    EXPECT_EQ(outfit.allList, (std::vector<int>{2, 8}));
    EXPECT_EQ(outfit.haveList, (std::vector<int>{3, 4}));
    EXPECT_EQ(RandomOutfit::ParseCategories("5##x#-1#07"), (std::vector<int>{5, -1, 7}));

    int earsDressed = 0;
    for (unsigned seed = 0; seed < 40; ++seed) {
        dd.SeedRandom(seed);
        AvatarDressData::BodyMap parts;
        // Each category starts with its own marker, 1001 to 1016, so one that Draw leaves alone
        // keeps its marker and one it empties shows -1.
        for (int c = 1; c <= 16; ++c)
            parts[static_cast<B>(c)] = 1000 + c;
        outfit.Draw(dd, parts);
        EXPECT_EQ(parts[B::Body], 1001) << "the body never changes";
        EXPECT_NE(parts[B::Eyes], -1);
        EXPECT_NE(parts[B::Bangs], -1);
        // These are in neither list, so both coin results must leave them empty.
        for (B c : {B::Mouth, B::Clothes, B::Dialog, B::Background})
            EXPECT_EQ(parts[c], -1) << static_cast<int>(c);
        earsDressed += parts[B::Ears] != -1;

        // The same seed draws the same outfit.
        dd.SeedRandom(seed);
        AvatarDressData::BodyMap again = parts;
        outfit.Draw(dd, again);
        EXPECT_EQ(again, parts);
    }
    // A fair coin over 40 seeds gives about 20; the wide bounds, 6 to 34, catch a category that is
    // nearly always or nearly never dressed.
    EXPECT_GT(earsDressed, 5) << "a category only in randomtype is dressed about half of the time";
    EXPECT_LT(earsDressed, 35);
}
