#include "dress/DressStageTestSupport.h"
#include "dress/MoveItem.h"
#include "platform/core/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"

#include <gtest/gtest.h>

namespace {
using B = BigEquipType;

// The bubble picture as the artist draws it: the shared 1080 x 1080 canvas, opaque only in a 400 x 250
// box near the top right (the cropped picture at its trim offset) whose 60 x 60 corners are clear; every
// other picture is a plain box.
struct BubbleLoader : FakeLoader {
    std::shared_ptr<Sprite> GetABAsset(const std::string& name) override {
        if (name != "221501a") return FakeLoader::GetABAsset(name);
        std::vector<std::uint8_t> pixels(400 * 250 * 4, 255);
        for (int y = 0; y < 250; ++y)
            for (int x = 0; x < 400; ++x)
                if ((x < 60 || x >= 340) && (y < 60 || y >= 190)) pixels[(y * 400 + x) * 4 + 3] = 0;
        auto s = std::make_shared<Sprite>();
        s->name = name;
        s->texture = std::make_shared<Texture2D>(400, 250, std::move(pixels));
        s->textureRect = {0, 0, 400, 250};
        s->size = {1080, 1080};
        s->trimOffset = {630, 20};
        return s;
    }
};

// The avatar wearing the bubble, over a button that covers the screen behind it.
struct BubbleStage : DressStage {
    int behindTaps = 0;
    GameObject* bubble = nullptr;

    BubbleStage() {
        LoaderManager::Instance().loader = std::make_unique<BubbleLoader>();
        GameObject* behind = canvas->CreateChild("Behind");
        behind->transform().SetStretch();
        behind->AddComponent<Image>()->color = Color::Clear();
        behind->AddComponent<Button>()->onClick.AddListener(behind, [this] { ++behindTaps; });
        behind->SetAsFirstSibling();
        PutOn(B::Dialog, 221501);
        bubble = view->Find("15_dialog");
    }
    std::string TextPath() const { return PathOf(bubble->Find("InputField")); }
    InputField* Field() { return body().inputText.Get(); }
    // The bubble's opaque box in the avatar view's units.
    Rect Shown() const {
        const Image* image = bubble->GetComponent<Image>();
        const Rect r = image->PictureRect(*image->sprite, bubble->transform().rect());
        const Vector2 p = bubble->transform().localPosition();
        return {r.x + p.x, r.y + p.y, r.width, r.height};
    }
};
} // namespace

TEST(MoveItemTest, ADragMovesTheBubbleWithoutTypingAndTheNextTapTypes) {
    BubbleStage s;
    ASSERT_NE(s.bubble->GetComponent<MoveItem>(), nullptr) << "the avatar view's bubble carries the drag";
    EXPECT_EQ(s.bubble->transform().localPosition(), (Vector2{0, 0}))
        << "the bubble is drawn where it stands";

    ASSERT_TRUE(s.host.Drag(s.TextPath(), {-100, 100}));
    // The avatar is drawn at 0.8: 100 reference units are 125 of the view's.
    const Vector2 moved = s.bubble->transform().localPosition();
    EXPECT_NEAR(moved.x, -125, 1);
    EXPECT_NEAR(moved.y, -125, 1);
    EXPECT_EQ(InputField::Focused(), nullptr) << "a drag never opens text entry";

    ASSERT_TRUE(s.host.Tap(s.TextPath()));
    ASSERT_EQ(InputField::Focused(), s.Field()) << "the tap after a drag is a tap";
    s.host.Type("Hello!");
    EXPECT_EQ(s.body().DialogText(), "Hello!");
    EXPECT_EQ(s.behindTaps, 0);

    DressData::Instance().GetDressBodyData();
    EXPECT_EQ(DressData::Instance().MyAvararDressData.Text, "Hello!");
}

TEST(MoveItemTest, OnlyTheBubblesVisiblePictureTakesTapsAndDrags) {
    BubbleStage s;
    s.PutOn(B::Ears, 220201); // full-canvas layers over the whole avatar
    // The middle of the bubble's node is a transparent part of its picture, over the ears' layers.
    ASSERT_TRUE(s.host.Tap(*s.bubble));
    EXPECT_EQ(s.behindTaps, 1) << "the transparent parts let the tap through";
    EXPECT_EQ(InputField::Focused(), nullptr);
    s.host.DragAt(s.host.CenterOf(*s.bubble), {200, 0});
    EXPECT_EQ(s.bubble->transform().localPosition(), (Vector2{0, 0})) << "nor do they take a drag";
    EXPECT_EQ(s.behindTaps, 2) << "the press went to what lies beneath";

    // The text field's top-left corner lies on a clear corner of the picture.
    s.host.TapAt(s.view->transform().TransformPoint({105, 475}));
    EXPECT_EQ(s.behindTaps, 3) << "the bubble's clear corner lets the tap through";
    EXPECT_EQ(InputField::Focused(), nullptr);

    ASSERT_TRUE(s.host.Tap(s.TextPath()));
    EXPECT_EQ(s.behindTaps, 3);
    EXPECT_EQ(InputField::Focused(), s.Field());
}

TEST(MoveItemTest, TheBubbleCannotLeaveTheAvatarViewAndIsSavedInside) {
    BubbleStage s;
    // The opaque box spans x 90..490 and y 270..520 of the 1080 x 1080 view (origin at its centre).
    struct Case {
        Vector2 drag;
        Vector2 expected;
    } cases[] = {{{1000, -1000}, {50, 20}}, {{-3000, 3000}, {-630, -810}}};
    for (const Case& c : cases) {
        s.bubble->transform().SetLocalPosition({0, 0});
        ASSERT_TRUE(s.host.Drag(s.TextPath(), c.drag, 0.3));
        const Vector2 p = s.bubble->transform().localPosition();
        EXPECT_NEAR(p.x, c.expected.x, 0.5) << c.drag.x;
        EXPECT_NEAR(p.y, c.expected.y, 0.5) << c.drag.x;
        const Rect shown = s.Shown();
        EXPECT_GE(shown.x, -540.5f);
        EXPECT_LE(shown.xMax(), 540.5f);
        EXPECT_GE(shown.y, -540.5f);
        EXPECT_LE(shown.yMax(), 540.5f);
    }
    DressData::Instance().GetDressBodyData();
    const auto& saved = DressData::Instance().MyAvararDressData.BodyVecDic;
    ASSERT_EQ(saved.count(B::Dialog), 1u);
    EXPECT_NEAR(saved.at(B::Dialog).x, -630, 0.5);
    EXPECT_NEAR(saved.at(B::Dialog).y, -810, 0.5);

    // A position from elsewhere (an old saved work) is brought back inside as well.
    s.bubble->transform().SetLocalPosition({900, 900});
    s.bubble->GetComponent<MoveItem>()->KeepInside();
    EXPECT_EQ(s.bubble->transform().localPosition(), (Vector2{50, 20}));
}

TEST(MoveItemTest, AnInertCopyNeitherMovesNorTypes) {
    BubbleStage s;
    s.body().SetInert();
    s.host.Frame();
    ASSERT_TRUE(s.host.Drag(s.TextPath(), {-100, 100}));
    EXPECT_EQ(s.bubble->transform().localPosition(), (Vector2{0, 0}));
    ASSERT_TRUE(s.host.Tap(s.TextPath()));
    EXPECT_EQ(InputField::Focused(), nullptr);
}
