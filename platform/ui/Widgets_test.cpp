/*
 * Exercises the button, toggle, slider and input field by calling their handlers directly with
 * hand-built pointer events, keys and text. A shared fixture holds the clock, the scene and the
 * captured log, and time passes only when a test calls its Frame method. Tests call Frame where a
 * result depends on per-frame work, such as a group starting, a canvas group's state reaching a
 * button or the caret blinking; other effects are checked straight after the call. Listeners
 * append to vectors, so both the order and the number of notifications can be compared.
 */
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/time/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetSink([this](LogLevel, std::string_view t) { logged.emplace_back(t); });
    }
    // The sink captures this fixture and writes to `logged`, so it has to be removed before the
    // fixture is destroyed. Flushing comes first, while messages from objects being deleted can
    // still be captured.
    void TearDown() override {
        Scene::FlushDestroyed();
        Log::SetSink(nullptr);
        InputField::SetTextInputHook(nullptr);
    }
    // A root rectangle with its bottom-left corner at the world origin.
    GameObject* Box(const char* name, Vector2 size) {
        GameObject* g = scene.CreateRoot(name);
        g->transform().sizeDelta = size;
        // A box of 200 by 20 gets its centre at (100, 10), so pointer coordinates in the tests
        // read directly as distances from its left and bottom edges.
        g->transform().anchoredPosition = size / 2;
        return g;
    }
    PointerEventData At(float x, float y) {
        PointerEventData e;
        // Both positions start equal. A test makes a drag by changing `position` alone, which
        // leaves `pressPosition` where the press began.
        e.position = e.pressPosition = {x, y};
        return e;
    }
    // Runs one frame `dt` seconds after the last on the test's own clock.
    void Frame(double dt) {
        clock.Advance(dt);
        scene.Update();
    }
    Clock clock;
    // Must follow `clock`, which it refers to, and precede `scene`: members are destroyed in
    // reverse, so the scene goes while the test clock is still in place.
    ScopedClock clockScope{clock};
    Scene scene;
    std::vector<std::string> logged;
};

TEST_F(WidgetTest, ButtonTintsItsGraphicByStateAndClicks) {
    GameObject* go = Box("btn", {100, 40});
    auto* img = go->AddComponent<Image>();
    auto* b = go->AddComponent<Button>();
    b->colors.normalColor = {255, 255, 255, 255};
    b->colors.highlightedColor = {200, 200, 255, 255};
    b->colors.pressedColor = {100, 100, 100, 255};
    b->colors.disabledColor = {50, 50, 50, 128};
    int clicks = 0;
    b->onClick.AddListener([&] { ++clicks; });
    EXPECT_EQ(b->targetGraphic.Get(), img) << "the graphic on the same object is the default target";

    auto e = At(10, 10);
    // The steps run in order on one button, and each expected tint depends on the steps before it:
    // "up" returns to the highlighted colour, not the normal one, because the pointer is still
    // inside.
    struct Step {
        const char* what;
        void (Selectable::*call)(PointerEventData&);
        Color tint;
    } steps[] = {{"enter", &Selectable::OnPointerEnter, {200, 200, 255, 255}},
                 {"down", &Selectable::OnPointerDown, {100, 100, 100, 255}},
                 {"up", &Selectable::OnPointerUp, {200, 200, 255, 255}},
                 {"exit", &Selectable::OnPointerExit, {255, 255, 255, 255}}};
    for (auto& s : steps) {
        (b->*s.call)(e);
        EXPECT_EQ(img->tintColor, s.tint) << s.what;
    }
    img->color = {255, 0, 0, 255};
    b->OnPointerEnter(e);
    // Per channel, red is 255 * 200 / 255 = 200, while green and blue stay 0 whatever the tint.
    EXPECT_EQ(img->DrawColor(), (Color{200, 0, 0, 255})) << "the tint multiplies the colour";

    b->OnPointerClick(e);
    EXPECT_EQ(clicks, 1);

    // A copy made while pressed starts released, with its own graphic as target and no listeners.
    b->OnPointerDown(e);
    auto* copy = Instantiate(b, nullptr);
    EXPECT_FALSE(copy->isPointerDown());
    EXPECT_TRUE(b->isPointerDown());
    EXPECT_EQ(copy->targetGraphic.Get(), copy->GetComponent<Image>());
    copy->OnPointerClick(e);
    EXPECT_EQ(clicks, 1);
    b->OnPointerUp(e);

    b->SetInteractable(false);
    EXPECT_EQ(img->tintColor, (Color{50, 50, 50, 128}));
    b->OnPointerClick(e);
    EXPECT_EQ(clicks, 1);

    // A canvas group above turns interaction off without telling the button: the next frame shows it.
    b->SetInteractable(true);
    GameObject* holder = Box("holder", {10, 10});
    auto* group = holder->AddComponent<CanvasGroup>();
    go->SetParent(holder);
    group->interactable = false;
    Frame(0.1);
    EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Disabled);
    EXPECT_EQ(img->tintColor, (Color{50, 50, 50, 128}));
    b->OnPointerClick(e);
    EXPECT_EQ(clicks, 1);
    group->ignoreParentGroups = false;
    // This group sits on the button's own object, below the holder's. Once it ignores its parents,
    // the holder's `interactable = false` no longer reaches the button.
    auto* inner = go->AddComponent<CanvasGroup>();
    inner->ignoreParentGroups = true;
    Frame(0.1);
    b->OnPointerClick(e);
    EXPECT_EQ(clicks, 2) << "a group that ignores its parents decides alone";
    EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(go), 1);
    inner->alpha = 0.5f;
    inner->ignoreParentGroups = false;
    group->alpha = 0.5f;
    // With the inner group listening to its parents again, the alphas multiply: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(go), 0.25f);
}

// Adds a group with three toggles to the fixture. `calls` records each notification as the
// toggle's index and a sign, so "0-" followed by "1+" means that toggle 0 went off before toggle 1
// reported on.
class ToggleTest : public WidgetTest {
protected:
    void Build(GameObject* parent) {
        group = parent->AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            GameObject* g = parent->CreateChild("t" + std::to_string(i));
            auto* t = g->AddComponent<Toggle>();
            t->graphic = g->CreateChild("check")->AddComponent<Image>();
            t->SetGroup(group);
            // The listener runs long after the loop, so it captures its own copy of the index by
            // value.
            int index = i;
            t->onValueChanged.AddListener(
                [this, index](bool on) { calls.push_back(std::to_string(index) + (on ? "+" : "-")); });
            toggles.push_back(t);
        }
    }
    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    std::vector<std::string> calls;
};

TEST_F(ToggleTest, GroupKeepsExactlyOneOn) {
    Build(scene.CreateRoot("tabs"));
    Frame(0.1); // the group starts: none on, so the first is switched on
    EXPECT_TRUE(toggles[0]->isOn());
    EXPECT_EQ(calls, (std::vector<std::string>{"0+"}));
    calls.clear();

    auto e = At(0, 0);
    toggles[1]->OnPointerClick(e);
    // The toggle losing its place reports before the one that was clicked.
    EXPECT_EQ(calls, (std::vector<std::string>{"0-", "1+"}));
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[1]}));
    EXPECT_FLOAT_EQ(toggles[0]->graphic->tintAlpha, 0);
    EXPECT_FLOAT_EQ(toggles[1]->graphic->tintAlpha, 1);
    calls.clear();

    toggles[1]->OnPointerClick(e); // the only one on cannot be switched off
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_TRUE(calls.empty());

    // Skipping notification does not skip the group rule: toggle 1 still goes off, and it is
    // silent about it too.
    toggles[2]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(toggles[1]->isOn());
    EXPECT_EQ(group->GetFirstActiveToggle(), toggles[2]);

    group->allowSwitchOff = true;
    toggles[2]->OnPointerClick(e);
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(calls, (std::vector<std::string>{"2-"}));

    group->allowSwitchOff = false;
    toggles[0]->SetIsOn(true);
    calls.clear();
    // Switches off even the last toggle although the group forbids that for clicks. The flag reads
    // false afterwards, and the toggle still notifies.
    group->SetAllTogglesOff();
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_FALSE(group->allowSwitchOff);
    EXPECT_EQ(calls, (std::vector<std::string>{"0-"}));
}

TEST_F(ToggleTest, ClonedPanelGetsItsOwnGroup) {
    // The template is held here, outside the scene. `toggles` and `calls` therefore belong to its
    // own toggles, and the clones have to be looked up by name.
    auto tmpl = std::make_unique<GameObject>("Tabs");
    Build(tmpl.get());
    // One toggle is already on in the template, so each clone starts with "t2" on and its group
    // has no need to switch on the first.
    toggles[2]->SetIsOnWithoutNotify(true);
    GameObject* a = Instantiate(tmpl.get(), scene.CreateRoot("a"));
    GameObject* b = Instantiate(tmpl.get(), scene.CreateRoot("b"));
    Frame(0.1);
    auto* ga = a->GetComponent<ToggleGroup>();
    auto* ta0 = a->Find("t0")->GetComponent<Toggle>();
    auto* tb1 = b->Find("t1")->GetComponent<Toggle>();
    EXPECT_EQ(ta0->group(), ga);
    EXPECT_EQ(ga->Toggles().size(), 3u);
    EXPECT_TRUE(a->Find("t2")->GetComponent<Toggle>()->isOn());

    tb1->SetIsOn(true);
    EXPECT_TRUE(a->Find("t2")->GetComponent<Toggle>()->isOn()) << "the other clone is not touched";
    EXPECT_FALSE(b->Find("t2")->GetComponent<Toggle>()->isOn());
    EXPECT_TRUE(calls.empty()) << "listeners of the template are not cloned";
}

TEST_F(WidgetTest, SliderRangeRoundingAndNotification) {
    auto* s = Box("s", {200, 20})->AddComponent<Slider>();
    std::vector<float> seen;
    s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    s->SetMaxValue(10);
    s->SetValue(15);
    EXPECT_EQ(s->value(), 10);
    s->SetValue(10);
    s->SetWholeNumbers(true);
    s->SetValue(3.4f);
    s->SetValue(3.6f);
    s->SetValueWithoutNotify(7);
    s->SetMinValue(8);
    s->SetValue(std::nanf(""));
    // 15 is clamped to 10 and reported, and setting 10 again is silent. With whole numbers, 3.4
    // gives 3 and 3.6 gives 4. The 7 is set silently, then raising the minimum to 8 moves the
    // value and reports it. NaN is ignored.
    EXPECT_EQ(seen, (std::vector<float>{10, 3, 4, 8}));
    EXPECT_EQ(s->value(), 8);
    s->SetMaxValue(8);
    // Minimum and maximum are both 8 here, so a plain division by the range would be 0 / 0.
    EXPECT_EQ(s->normalizedValue(), 0) << "an empty range";
}

TEST_F(WidgetTest, SliderFollowsThePointerAndTheHandleDoesNotJump) {
    GameObject* root = Box("slider", {200, 20});
    auto* s = root->AddComponent<Slider>();
    GameObject* fillArea = root->CreateChild("Fill Area");
    // The fill and handle areas stretch over the whole root, so the slider's track is 200 units
    // wide and starts at x = 0.
    fillArea->transform().SetStretch();
    GameObject* fill = fillArea->CreateChild("Fill");
    fill->transform().SetStretch();
    GameObject* area = root->CreateChild("Handle Slide Area");
    area->transform().SetStretch();
    GameObject* handle = area->CreateChild("Handle");
    handle->transform().sizeDelta = {20, 0};
    s->fillRect = &fill->transform();
    s->handleRect = &handle->transform();
    s->SetMaxValue(10);

    auto e = At(50, 10);
    s->OnInitializePotentialDrag(e);
    // Turning the threshold off lets a slider follow even the smallest movement of the pointer.
    EXPECT_FALSE(e.useDragThreshold);
    s->OnPointerDown(e);
    // 50 of 200 units is 0.25 of the track, and 0.25 * 10 = 2.5. The fill and handle anchors carry
    // the same fraction.
    EXPECT_FLOAT_EQ(s->value(), 2.5f);
    EXPECT_FLOAT_EQ(fill->transform().anchorMax.x, 0.25f);
    EXPECT_FLOAT_EQ(handle->transform().anchorMin.x, 0.25f);
    e.position = {150, 10};
    s->OnDrag(e);
    EXPECT_FLOAT_EQ(s->value(), 7.5f);
    s->OnPointerUp(e);

    e = At(155, 10); // on the handle, 5 points right of its centre
    s->OnPointerDown(e);
    // The handle's centre is at 0.75 * 200 = 150, so this press lands on it and must not move the
    // value. The 5-unit offset is kept during the drag: the pointer at 105 puts the centre at 100,
    // which is 5.0.
    EXPECT_FLOAT_EQ(s->value(), 7.5f);
    e.position = {105, 10};
    s->OnDrag(e);
    EXPECT_FLOAT_EQ(s->value(), 5.0f);
    // Far beyond the left end, the value stops at the minimum.
    e.position = {-500, 10};
    s->OnDrag(e);
    EXPECT_FLOAT_EQ(s->value(), 0);
    s->OnPointerUp(e);

    s->direction = Slider::Direction::RightToLeft;
    e = At(50, 10);
    s->OnPointerDown(e);
    // Measured from the right, x = 50 is 1 - 0.25 = 0.75 of the track, so the value is 7.5 and the
    // fill spans 0.25 to 1.
    EXPECT_FLOAT_EQ(s->value(), 7.5f);
    EXPECT_FLOAT_EQ(fill->transform().anchorMin.x, 0.25f);
    EXPECT_FLOAT_EQ(fill->transform().anchorMax.x, 1.0f);
    s->OnPointerUp(e);

    s->SetInteractable(false);
    e = At(190, 10);
    s->OnPointerDown(e);
    s->OnDrag(e);
    // If the disabled slider took this press, x = 190 would give 0.5.
    EXPECT_FLOAT_EQ(s->value(), 7.5f);
}

// Sets up one field with its text and placeholder and records what it reports: `changes` for
// edits, `ends` for finished editing, and `ime` for text input being switched on or off.
class InputFieldTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        GameObject* root = Box("input", {300, 60});
        field = root->AddComponent<InputField>();
        field->textComponent = root->CreateChild("Text")->AddComponent<Text>();
        field->placeholder = root->CreateChild("Placeholder")->AddComponent<Text>();
        field->onValueChanged.AddListener([this](const std::string& s) { changes.push_back(s); });
        field->onEndEdit.AddListener([this](const std::string& s) { ends.push_back(s); });
        InputField::SetTextInputHook([this](bool on, Rect r) {
            ime.push_back(on);
            imeRect = r;
        });
    }
    void TearDown() override {
        // Focus is shared by all input fields and would carry over into the next test. It has to
        // end before the base class removes the hook, while the vectors that the listeners write
        // to still exist.
        if (InputField* f = InputField::Focused()) f->DeactivateInputField();
        WidgetTest::TearDown();
    }
    InputField* field = nullptr;
    std::vector<std::string> changes, ends;
    std::vector<bool> ime;
    Rect imeRect;
};

TEST_F(InputFieldTest, EditsByCodePointAndNotifies) {
    field->ProcessTextInput("ignored"); // not focused yet
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(field->placeholder->enabled());

    field->ActivateInputField();
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(InputField::Focused(), field);
    EXPECT_EQ(ime, (std::vector<bool>{true}));
    EXPECT_EQ(imeRect.width, 300);

    field->ProcessTextInput("h\xC3\xA9llo");
    field->ProcessTextInput("世");
    EXPECT_EQ(field->text(), "héllo世");
    // The caret counts code points, not bytes: the six characters here take 1 + 2 + 1 + 1 + 1 + 3
    // = 9 bytes.
    EXPECT_EQ(field->caretPosition(), 6);
    EXPECT_EQ(field->textComponent->text, "héllo世");
    EXPECT_FALSE(field->placeholder->enabled());

    field->ProcessKey(Key::Backspace); // a whole three-byte character
    EXPECT_EQ(field->text(), "héllo");
    // Home and then Right put the caret just after the "h", so Delete removes the character that
    // follows it.
    field->ProcessKey(Key::Home);
    field->ProcessKey(Key::Right);
    field->ProcessKey(Key::Delete); // the two-byte é
    EXPECT_EQ(field->text(), "hllo");
    field->ProcessKey(Key::Left);
    field->ProcessKey(Key::Left); // stops at 0
    // With the caret at 0 there is nothing before it to remove, so the text stays and no change is
    // reported.
    field->ProcessKey(Key::Backspace);
    EXPECT_EQ(field->text(), "hllo");
    field->ProcessTextInput("\xFF\xFEo\n\tk\xE4\xB8"); // invalid bytes, control characters, a cut sequence
    // Only "o" and "k" survive. They go in at the caret, which was at 0 and now stands at 2.
    EXPECT_EQ(field->text(), "okhllo");
    EXPECT_EQ(field->caretPosition(), 2);
    EXPECT_FALSE(logged.empty());
    field->ProcessKey(Key::End);
    // In a single-line field Return finishes the edit instead of adding a line.
    field->ProcessKey(Key::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"okhllo"}));
    EXPECT_EQ(ime, (std::vector<bool>{true, false}));
    // One entry per edit that altered the text: the text typed without focus and the Backspace at
    // the start add none, and the partly dropped input adds one.
    EXPECT_EQ(changes, (std::vector<std::string>{"héllo", "héllo世", "héllo", "hllo", "okhllo"}));

    field->SetTextWithoutNotify("");
    EXPECT_TRUE(field->placeholder->enabled());
    EXPECT_EQ(changes.size(), 5u);
}

TEST_F(InputFieldTest, CharacterLimitContentTypeAndLines) {
    field->characterLimit = 4;
    field->SetText("一二三四五六");
    EXPECT_EQ(field->text(), "一二三四");
    field->ActivateInputField();
    field->ProcessKey(Key::Backspace);
    // The Backspace left three characters under a limit of 4, so only the first of these fits.
    field->ProcessTextInput("五六七");
    EXPECT_EQ(field->text(), "一二三五");
    field->ProcessKey(Key::Return);

    field->characterLimit = 0;
    field->contentType = InputField::ContentType::IntegerNumber;
    field->SetText("-12a3-");
    // A minus is kept only at the front, and the letter is dropped. For the same reason, typing
    // "-4.5" at the end below adds just "45".
    EXPECT_EQ(field->text(), "-123");
    field->ActivateInputField();
    field->ProcessTextInput("-4.5");
    EXPECT_EQ(field->text(), "-12345");
    field->DeactivateInputField();

    field->contentType = InputField::ContentType::Standard;
    field->lineType = InputField::LineType::MultiLineNewline;
    field->SetText("a");
    field->ActivateInputField();
    field->ProcessKey(Key::Return);
    // The carriage return is dropped and the newline kept, so a Windows line ending counts as one
    // line break.
    field->ProcessTextInput("b\r\nc");
    EXPECT_EQ(field->text(), "a\nb\nc");
    EXPECT_TRUE(field->isFocused());
    field->ProcessKey(Key::Escape);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends.back(), "a\nb\nc") << "leaving keeps what was typed";

    field->readOnly = true;
    field->ActivateInputField();
    field->ProcessTextInput("x");
    field->ProcessKey(Key::Backspace);
    EXPECT_EQ(field->text(), "a\nb\nc");
}

TEST_F(InputFieldTest, FocusEndsWhenDisabledOrAnotherFieldTakesItAndTheCaretBlinks) {
    field->ActivateInputField();
    // One blink lasts 1 / 0.85, about 1.18 s, so the caret shows for the first 0.59 s. It is
    // visible at 0.3 s and hidden at 0.7 s.
    Frame(0.3);
    EXPECT_TRUE(field->caretVisible());
    Frame(0.4);
    EXPECT_FALSE(field->caretVisible()) << "0.85 blinks a second: hidden in the second half";
    field->ProcessTextInput("x");
    EXPECT_TRUE(field->caretVisible()) << "typing shows the caret again";

    GameObject* other = Box("other", {10, 10});
    auto* second = other->AddComponent<InputField>();
    auto e = At(1, 1);
    // Taking the focus ends the first field's edit, which reports "x".
    second->OnPointerClick(e);
    EXPECT_EQ(InputField::Focused(), second);
    EXPECT_EQ(ends, (std::vector<std::string>{"x"}));

    other->SetActive(false);
    EXPECT_EQ(InputField::Focused(), nullptr);
    // Each field switches text input on when it gains focus and off when it loses it, so the first
    // field's pair comes before the second's.
    EXPECT_EQ(ime, (std::vector<bool>{true, false, true, false}));

    field->SetInteractable(false);
    field->ActivateInputField();
    EXPECT_FALSE(field->isFocused());
}

} // namespace
