// Off-screen pictures of the first character, drawn from the shipped catalogue and art.
#include "dress/WorkPicture.h"

#include "dress/DressData.h"
#include "dress/DressTestSupport.h"
#include "dress/WorkCard.h"
#include "frame/AssetBundleLoader.h"
#include "platform/core/Texture2D.h"
#include "platform/render/PixelOps.h"
#include "platform/resources/PngCodec.h"
#include "platform/testing/TestHost.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
using B = BigEquipType;

struct ShippedCatalogue : FrameSandbox {
    ShippedCatalogue() {
        const char* env = std::getenv("ZD_ASSETS_DIR");
        Resources::SetRoot(env ? env : ZD_DEFAULT_ASSETS_DIR);
        Resources::ClearCaches();
        AvatarDressDataSerializer::Register();
        LocalDataManager::Instance().init();
        LoaderManager::Instance().loader = std::make_unique<AssetBundleLoader>();
        auto& dd = DressData::Instance();
        dd.Init();
        dd.SetInitialBodyData(true);
        dd.InitDressRoleColor();
        dd.GetDressBodyData();
        record = dd.MyAvararDressData;
    }
    AvatarDressData record;
};

Color At(const Texture2D& t, int x, int y) {
    const auto* p = &t.Pixels()[(static_cast<std::size_t>(y) * static_cast<std::size_t>(t.Width()) +
                                 static_cast<std::size_t>(x)) *
                                4];
    return {p[0], p[1], p[2], p[3]};
}
} // namespace

TEST(WorkPictureTest, AFullResolutionPictureWhateverTheWindowAndTheSameAgainFromItsCard) {
    ShippedCatalogue box;
    TestHost window(540, 960); // the app's own screen is small
    window.Frame();
    WorkPicture painter;
    std::string error;
    const auto full = painter.Render(box.record, {}, &error);
    ASSERT_TRUE(full) << error;
    EXPECT_EQ(full->Width(), 1080);
    EXPECT_EQ(full->Height(), 1080);
    WorkPictureOptions small;
    small.size = 540;
    const auto half = painter.Render(box.record, small);
    ASSERT_TRUE(half);
    EXPECT_EQ(half->Width(), 540);
    // The background part covers the picture; the face is mint at both sizes.
    EXPECT_EQ(At(*full, 3, 3).a, 255);
    EXPECT_GT(At(*full, 540, 510).g, At(*full, 540, 510).r);
    EXPECT_GT(At(*half, 270, 255).g, At(*half, 270, 255).r);

    // Export, open, export again: the same record and the same pixels.
    const auto card = WorkCard::Encode(*full, box.record);
    WorkCard::Contents read;
    ASSERT_TRUE(WorkCard::Read(card.data(), card.size(), read, &error)) << error;
    EXPECT_TRUE(read.dropped.empty());
    EXPECT_EQ(WorkCard::RecordText(read.record), WorkCard::RecordText(box.record));
    const auto again = painter.Render(read.record, {});
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Pixels(), full->Pixels());
    const auto decoded = DecodePng(card.data(), card.size());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Pixels(), full->Pixels());

    WorkPictureOptions bad;
    bad.size = 5000;
    EXPECT_FALSE(painter.Render(box.record, bad, &error));
    EXPECT_NE(error.find("size"), std::string::npos);
}

TEST(WorkPictureTest, TransparentPicturesLeaveOutTheBackgroundAndTheBackdrop) {
    ShippedCatalogue box;
    WorkPicture painter;
    WorkPictureOptions clear;
    clear.transparent = true;
    const auto opaque = painter.Render(box.record, {});
    const auto picture = painter.Render(box.record, clear);
    ASSERT_TRUE(opaque && picture);
    ASSERT_NE((*box.record.BodyDataDic)[B::Background], -1) << "the first character has a background";
    EXPECT_NE((*box.record.BodyDataDic)[B::Background], -1) << "the record itself is not changed";
    int clearPixels = 0, solid = 0, soft = 0;
    for (std::size_t i = 0; i < picture->Pixels().size(); i += 4) {
        const std::uint8_t a = picture->Pixels()[i + 3];
        if (a == 0) {
            ++clearPixels;
            EXPECT_EQ(picture->Pixels()[i] | picture->Pixels()[i + 1] | picture->Pixels()[i + 2], 0);
        }
        solid += a == 255;
        soft += a > 0 && a < 255;
    }
    EXPECT_EQ(At(*picture, 2, 2).a, 0) << "nothing is drawn in the corner";
    EXPECT_EQ(At(*picture, 1077, 1077).a, 0);
    EXPECT_GT(clearPixels, 1080 * 1080 / 4);
    EXPECT_GT(solid, 1080 * 1080 / 10);
    // Straight alpha: where the avatar is opaque its colour is what the opaque picture shows there.
    const Color face = At(*picture, 540, 510), faceOnBackdrop = At(*opaque, 540, 510);
    EXPECT_EQ(face.a, 255);
    EXPECT_EQ(face.r, faceOnBackdrop.r);
    EXPECT_EQ(face.g, faceOnBackdrop.g);
    // Antialiased edges are not darkened by the empty target behind them.
    if (soft > 0) {
        long dark = 0;
        for (std::size_t i = 0; i < picture->Pixels().size(); i += 4) {
            const auto* p = &picture->Pixels()[i];
            if (p[3] > 0 && p[3] < 64 && p[0] < 40 && p[1] < 40 && p[2] < 40) ++dark;
        }
        EXPECT_LT(dark, soft / 2);
    }

    // A filter tints what is drawn and leaves the empty pixels empty.
    clear.filter = 3;
    const auto tinted = painter.Render(box.record, clear);
    ASSERT_TRUE(tinted);
    bool changed = false;
    for (std::size_t i = 0; i < tinted->Pixels().size(); i += 4) {
        ASSERT_EQ(tinted->Pixels()[i + 3], picture->Pixels()[i + 3]);
        changed = changed || tinted->Pixels()[i] != picture->Pixels()[i];
    }
    EXPECT_TRUE(changed);
}

TEST(WorkPictureTest, FilterAndMirrorApplyAsOnScreen) {
    ShippedCatalogue box;
    WorkPicture painter;
    AvatarDressData noBubble = box.record;
    noBubble.BodyDataDic = std::make_shared<AvatarDressData::BodyMap>(*box.record.BodyDataDic);
    // The bubble keeps its text readable and the dotted background is not symmetric: without them the
    // mirrored picture is the picture flipped.
    (*noBubble.BodyDataDic)[B::Dialog] = -1;
    (*noBubble.BodyDataDic)[B::Background] = -1;
    WorkPictureOptions o;
    o.size = 270;
    const auto plain = painter.Render(noBubble, o);
    o.mirror = true;
    const auto mirrored = painter.Render(noBubble, o);
    ASSERT_TRUE(plain && mirrored);
    int differ = 0;
    for (int y = 0; y < 270; ++y)
        for (int x = 0; x < 270; ++x) {
            // Flipped about the centre, give or take the one pixel a half-pixel placement rounds to.
            const Color a = At(*plain, x, y);
            int best = 1000;
            for (int m = std::max(0, 268 - x); m <= std::min(269, 270 - x); ++m) {
                const Color b = At(*mirrored, m, y);
                best = std::min(best, std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b));
            }
            differ += best > 24;
        }
    // Scaled-down pictures are resampled from the other side when mirrored: edges differ a little.
    EXPECT_LT(differ, 270 * 270 / 30) << "the mirrored picture is the picture flipped";

    o.mirror = false;
    o.filter = 3;
    o.strength = 0;
    const auto none = painter.Render(noBubble, o);
    EXPECT_EQ(none->Pixels(), plain->Pixels()) << "strength 0 leaves the picture as it is";
    o.strength = 5;
    const auto full = painter.Render(noBubble, o);
    const Color c = At(*full, 135, 128);
    std::uint8_t tint[4] = {255, 255, 255, 255};
    PixelOps::HsvAdjust(tint, 1, WorkPicture::FilterVector(3, 5));
    EXPECT_NEAR(c.r, tint[0], 2) << "at full strength the overlay covers the avatar";
    EXPECT_NEAR(c.g, tint[1], 2);
    EXPECT_NEAR(c.b, tint[2], 2);
}
