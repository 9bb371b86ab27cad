/*
 * Exercises JSON templates from text to live objects: parsing, instantiation, error reports and
 * the cache in Resources. Template::Parse gives a reusable template, or an empty result with a
 * logged reason, and Instantiate or InstantiateDetached builds objects from it. Mistakes in syntax
 * or settings stop the parse, while a reference that leads nowhere is logged during instantiation
 * and the rest is still built. The tests share a fixture that puts a small resource folder on
 * disk. Where messages matter, a LogCapture is created before the call whose output it checks.
 */
#include "platform/resources/Template.h"

#include "platform/core/Log.h"
#include "platform/core/Material.h"
#include "platform/core/Sprite.h"
#include "platform/resources/Resources.h"
#include "platform/resources/TestFixtures.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace TestFixtures;
using ::testing::HasSubstr;

namespace {

// Paths such as "tabs/tab0/mark" start below the root and leave out its name, whichever node holds
// them: tab0 sits inside tabs yet still writes "tabs" for its group. Counts, colours and sizes are
// asserted literally in the tests, so an edit here needs the matching edit there.
const char* kPanel = R"({
  "name": "Panel",
  "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
  "components": [{"type": "CanvasGroup", "alpha": 0.5}],
  "children": [
    {"name": "bg", "rect": {"sizeDelta": [300, 200], "anchoredPosition": [10, -20], "rotation": 15, "scale": [-1, 1]},
     "components": [{"type": "Image", "sprite": "DressUI/panel", "color": "FF000080",
                     "alphaHitTestMinimumThreshold": 0.25}]},
    {"name": "title", "components": [{"type": "Text", "text": "你好", "fontSize": 40, "alignment": "MiddleCenter",
                                      "color": "#4A3B4C"}]},
    {"name": "tabs", "components": [{"type": "ToggleGroup", "allowSwitchOff": true},
                                    {"type": "HorizontalLayoutGroup", "spacing": 8, "padding": [1, 2, 3, 4]}],
     "children": [
       {"name": "tab0", "components": [{"type": "Image"}, {"type": "Toggle", "group": "tabs", "isOn": true,
                                                           "graphic": "tabs/tab0/mark"}],
        "children": [{"name": "mark", "components": [{"type": "Image", "material": "Mat/UIGray"}]}]},
       {"name": "tab1", "active": false,
        "components": [{"type": "Toggle", "group": "tabs", "targetGraphic": "title",
                        "colors": {"pressedColor": "C8C8C8FF"}}]}
     ]},
    {"name": "slider", "components": [{"type": "Slider", "range": [0, 5], "value": 3, "wholeNumbers": true,
                                       "fillRect": "slider/fill"}],
     "children": [{"name": "fill"}]},
    {"name": "overlay", "components": [{"type": "Image", "material": {"shader": "Custom/HSVRangeShader",
                                                                      "_HSVAAdjust": [0, 0, 0, -1]}}]},
    {"name": "ok", "components": [{"type": "Image", "sprite": "DressUI/ok", "nativeSize": true}, {"type": "Button"}]}
  ]
})";

class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot(root.string());
        WriteFile(root / "Resources/Mat/UIGray.json", R"({"shader": "UI/Grey"})");
        // A fatal failure in SetUp keeps the test body from running without its archive. ok.png is
        // 2 x 2 pixels while sprites.json gives it 120 x 80, which lets the native size check tell
        // the two apart.
        ASSERT_TRUE(WriteZip((root / "thumb/dressui.bytes").string(),
                             {{"panel.png", SolidPng(4, 4, 255, 255, 255)},
                              {"ok.png", SolidPng(2, 2, 0, 255, 0)},
                              {"sprites.json", Bytes(R"({"ok": {"w": 120, "h": 80, "x": 3, "y": 4}})")}}));
    }
    // The caches outlive a single test; without clearing, something loaded from one test's folder
    // could answer a lookup of the same name in the next.
    void TearDown() override { Resources::ClearCaches(); }
    // Must stay above root: members are initialised in declaration order, and root is taken from
    // folder.path.
    TempFolder folder{"zd-templates"};
    std::filesystem::path root = folder.path;
};
} // namespace

TEST_F(TemplateTest, BuildsTheTreeWithEverySetting) {
    auto t = Template::Parse(kPanel, "Prefabs/Panel");
    ASSERT_TRUE(t);
    // Panel, bg, title, tabs, tab0, mark, tab1, slider, fill, overlay and ok: the root and the
    // inactive tab1 both count.
    EXPECT_EQ(t->NodeCount(), 11);
    Scene scene;
    GameObject* panel = Instantiate(t, nullptr);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->name, "Panel");
    EXPECT_EQ(panel->transform().anchorMax, (Vector2{1, 1}));
    EXPECT_FLOAT_EQ(panel->GetComponent<CanvasGroup>()->alpha, 0.5f);

    GameObject* bg = panel->Find("bg");
    ASSERT_TRUE(bg);
    EXPECT_EQ(bg->transform().sizeDelta, (Vector2{300, 200}));
    EXPECT_EQ(bg->transform().anchoredPosition, (Vector2{10, -20}));
    EXPECT_FLOAT_EQ(bg->transform().rotation(), 15);
    EXPECT_EQ(bg->transform().localScale, (Vector2{-1, 1}));
    auto* bgImage = bg->GetComponent<Image>();
    ASSERT_TRUE(bgImage && bgImage->sprite);
    EXPECT_EQ(bgImage->sprite->name, "panel");
    // Eight digits are RRGGBBAA: 80 hex is 128.
    EXPECT_EQ(bgImage->color, (Color{255, 0, 0, 128}));
    EXPECT_FLOAT_EQ(bgImage->alphaHitTestMinimumThreshold, 0.25f);

    auto* title = panel->Find("title")->GetComponent<Text>();
    EXPECT_EQ(title->text, "你好");
    EXPECT_EQ(title->fontSize, 40);
    EXPECT_EQ(title->alignment, TextAnchor::MiddleCenter);
    // Six digits carry no alpha, which then becomes 255; the leading # is optional, as bg shows.
    EXPECT_EQ(title->color, (Color{0x4A, 0x3B, 0x4C, 255}));

    auto* group = panel->Find("tabs")->GetComponent<ToggleGroup>();
    EXPECT_TRUE(group->allowSwitchOff);
    auto* layout = panel->Find("tabs")->GetComponent<HorizontalLayoutGroup>();
    EXPECT_FLOAT_EQ(layout->spacing, 8);
    EXPECT_EQ(layout->padding.bottom, 4);
    auto* tab0 = panel->Find("tabs/tab0")->GetComponent<Toggle>();
    EXPECT_EQ(tab0->group(), group);
    EXPECT_TRUE(tab0->isOn());
    // A reference names a node, and the field it fills decides which component is taken: the Image
    // of mark here, the Text of title for tab1's targetGraphic, the RectTransform of fill for the
    // slider.
    EXPECT_EQ(tab0->graphic.Get(), panel->Find("tabs/tab0/mark")->GetComponent<Image>());
    EXPECT_EQ(panel->Find("tabs/tab0/mark")->GetComponent<Image>()->material->kind, Material::Kind::Grey);
    // Find has to reach inactive nodes too, or tab1 would come back null.
    GameObject* tab1 = panel->Find("tabs/tab1");
    EXPECT_FALSE(tab1->activeSelf());
    EXPECT_EQ(tab1->GetComponent<Toggle>()->targetGraphic.Get(), title);
    EXPECT_EQ(tab1->GetComponent<Toggle>()->colors.pressedColor, (Color{200, 200, 200, 255}));

    auto* slider = panel->Find("slider")->GetComponent<Slider>();
    EXPECT_FLOAT_EQ(slider->maxValue(), 5);
    EXPECT_FLOAT_EQ(slider->value(), 3) << "the value is applied after the range";
    EXPECT_TRUE(slider->wholeNumbers());
    EXPECT_EQ(slider->fillRect.Get(), &panel->Find("slider/fill")->transform());

    auto* ok = panel->Find("ok")->GetComponent<Image>();
    EXPECT_EQ(ok->transform().sizeDelta, (Vector2{120, 80})) << "native size is the untrimmed size";
    EXPECT_TRUE(panel->Find("ok")->GetComponent<Button>());
}

// Compares pointers from two instances of one template. A sprite or material named by path is the
// same object in both, while a material written inline is built per instance, so changing one
// overlay's _HSVAAdjust leaves the other as it was.
TEST_F(TemplateTest, InstancesShareSpritesAndNamedMaterialsButOwnInlineMaterials) {
    auto t = Template::Parse(kPanel, "Prefabs/Panel");
    ASSERT_TRUE(t);
    auto a = InstantiateDetached(*t), b = InstantiateDetached(*t);
    EXPECT_EQ(a->Find("bg")->GetComponent<Image>()->sprite, b->Find("bg")->GetComponent<Image>()->sprite);
    EXPECT_EQ(a->Find("tabs/tab0/mark")->GetComponent<Image>()->material,
              b->Find("tabs/tab0/mark")->GetComponent<Image>()->material);
    auto ma = a->Find("overlay")->GetComponent<Image>()->material,
         mb = b->Find("overlay")->GetComponent<Image>()->material;
    ASSERT_TRUE(ma && mb);
    EXPECT_NE(ma, mb);
    EXPECT_EQ(ma->GetVector(Material::kHsvProperty), (Vector4{0, 0, 0, -1}));
}

// Each row must yield no template and a message that locates the mistake. Node paths leave out the
// root's name: c inside b inside A is reported as b/c, and the root itself as <root>.
TEST_F(TemplateTest, MalformedTemplatesNameTheFileAndTheNode) {
    struct Case {
        const char* json;
        const char* logged;
    };
    // Unknown keys are errors rather than ignored, which catches misspellings such as Imagee and
    // colr. A name holding '/' is refused because '/' separates the steps of a path, and it is
    // reported against the parent. fontSize refuses 12.5 instead of rounding it, and
    // 18446744073709551615, which is 2^64 - 1 and too large for a signed 64-bit integer, instead
    // of wrapping.
    const Case cases[] = {
        {R"({"name": "A", "children": [)", "Prefabs/Bad: not valid JSON"},
        {R"([1, 2])", "node <root>: a node must be a JSON object"},
        {R"({"children": []})", "node <root>: a node needs a non-empty \"name\""},
        {R"({"name": "A", "children": [{"name": "b/c"}]})", "node <root>: node name \"b/c\" contains '/'"},
        {R"({"name": "A", "colour": 1})", "node <root>: unknown node key \"colour\""},
        {R"({"name": "A", "active": "yes"})", "\"active\" must be true or false"},
        {R"({"name": "A", "children": [{"name": "b", "components": [{"type": "Imagee"}]}]})",
         "node b: unknown component \"Imagee\""},
        {R"({"name": "A", "children": [{"name": "b", "children": [{"name": "c",
            "components": [{"type": "Image", "colr": "FFFFFFFF"}]}]}]})",
         "node b/c: Image: unknown setting \"colr\""},
        {R"({"name": "A", "components": [{"type": "Image", "color": "red"}]})",
         "Image.color: expected a colour \"RRGGBBAA\""},
        {R"({"name": "A", "components": [{"type": "Image", "imageType": "Tiled"}]})",
         "\"Tiled\" is not one of"},
        {R"({"name": "A", "components": [{"type": "Text", "fontSize": 12.5}]})",
         "Text.fontSize: expected a whole number"},
        {R"({"name": "A", "components": [{"type": "Text", "fontSize": 18446744073709551615}]})",
         "Text.fontSize: expected a whole number"},
        {R"({"name": "A", "components": [{"type": "Slider", "range": [5, 1]}]})",
         "range [min, max] needs min <= max"},
        {R"({"name": "A", "components": [{"type": "Image"}, {"type": "Image"}]})",
         "component Image given twice"},
        {R"({"name": "A", "rect": {"size": [1, 2]}})", "rect: unknown setting \"size\""},
        {R"({"name": "A", "rect": {"pivot": [0.5]}})", "rect.pivot: expected [x, y]"},
        {R"({"name": "A", "components": [{"type": "Image", "material": {"shader": "X"}}]})",
         "unknown shader \"X\""},
        {R"({"name": "A", "components": [{"type": "Image", "material": {"shader": "Custom/ColorAdjust", "_Contrast": []}}]})",
         "inline material: _Contrast must be a number"},
        {R"({"name": "A", "components": [{"color": "FFFFFFFF"}]})", "a component needs a \"type\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A fresh capture per row keeps an earlier row's message from satisfying this one.
        LogCapture log;
        EXPECT_FALSE(Template::Parse(c.json, "Prefabs/Bad"));
        EXPECT_THAT(log.All(), HasSubstr("template Prefabs/Bad"));
        EXPECT_THAT(log.All(), HasSubstr(c.logged));
    }
}

// All 5000 opened nodes are closed again around one leaf, so the text is well-formed and its depth
// of 5001 nodes is the reason for refusal. Unlimited recursion could exhaust the stack, so a limit
// has to act during the descent, not after it.
TEST_F(TemplateTest, DeepNestingIsRefusedNotCrashed) {
    std::string deep;
    for (int i = 0; i < 5000; ++i)
        deep += R"({"name": "n", "children": [)";
    deep += R"({"name": "leaf"})";
    for (int i = 0; i < 5000; ++i)
        deep += "]}";
    LogCapture log;
    EXPECT_FALSE(Template::Parse(deep, "Prefabs/Deep"));
    EXPECT_FALSE(log.All().empty());
}

// Parsing succeeds because references are resolved when the objects are built, hence the capture
// starts after Parse. The two toggles fail differently: "nowhere" names no node, while "t" is a
// node with a Toggle but no ToggleGroup.
TEST_F(TemplateTest, BrokenReferencesAreLoggedAndTheRestIsBuilt) {
    auto t = Template::Parse(R"({"name": "A", "children": [
        {"name": "t", "components": [{"type": "Toggle", "group": "nowhere"}]},
        {"name": "u", "components": [{"type": "Toggle", "group": "t"}]},
        {"name": "img", "components": [{"type": "Image", "sprite": "DressUI/none"}]},
        {"name": "mat", "components": [{"type": "Image", "material": "Mat/Missing"}]},
        {"name": "raw", "components": [{"type": "RawImage", "texture": "Textures/missing"}]}]})",
                             "Prefabs/Refs");
    ASSERT_TRUE(t);
    LogCapture log;
    auto go = InstantiateDetached(*t);
    ASSERT_TRUE(go);
    EXPECT_THAT(log.All(),
                HasSubstr("template Prefabs/Refs, node t: group: no node \"nowhere\" in the template"));
    EXPECT_THAT(log.All(), HasSubstr("node u: group: \"t\" has no such component"));
    // A missing sprite logs two messages: this one about the name, and the next with the template
    // and node that asked for it.
    EXPECT_THAT(log.All(), HasSubstr("no sprite \"none\""));
    EXPECT_THAT(log.All(),
                HasSubstr("template Prefabs/Refs, node img: sprite: \"DressUI/none\" could not be loaded"));
    EXPECT_THAT(log.All(), HasSubstr("node mat: material: \"Mat/Missing\" could not be loaded"));
    EXPECT_THAT(log.All(), HasSubstr("node raw: texture: \"Textures/missing\" could not be loaded"));
    // The node and its Image still exist; just the unresolved field stays empty.
    EXPECT_FALSE(go->Find("img")->GetComponent<Image>()->sprite);
    EXPECT_FALSE(go->Find("mat")->GetComponent<Image>()->material);
}

TEST_F(TemplateTest, LoadTemplateCachesSuccessAndFailure) {
    WriteFile(root / "Resources/Prefabs/Panel.json", kPanel);
    WriteFile(root / "Resources/Prefabs/Bad.json", "{");
    auto first = Resources::LoadTemplate("Prefabs/Panel");
    ASSERT_TRUE(first);
    EXPECT_EQ(Resources::LoadTemplate("Prefabs/Panel"), first);
    LogCapture log;
    EXPECT_FALSE(Resources::LoadTemplate("Prefabs/Bad"));
    EXPECT_FALSE(Resources::LoadTemplate("Prefabs/Missing"));
    EXPECT_THAT(log.All(), HasSubstr("template Prefabs/Missing: not found"));
    // Drops the messages of the first attempts so that the check below sees the second load alone.
    log.lines.clear();
    EXPECT_FALSE(Resources::LoadTemplate("Prefabs/Bad"));
    EXPECT_TRUE(log.lines.empty()) << "a broken template is reported once";
    // An empty template gives an empty result, so a caller may pass on what LoadTemplate returned
    // without testing it.
    EXPECT_FALSE(Instantiate(Resources::LoadTemplate("Prefabs/Bad"), nullptr));
}

// inset gives its offsets before stretch sets the anchors to (0, 0) and (1, 1); placed gives size
// and position before anchors and pivot. The asserted values are the written ones, so a later key
// must not shift what an earlier one set.
TEST_F(TemplateTest, RectKeysCombineWhateverTheirOrderInTheFile) {
    auto t = Template::Parse(R"({"name": "A", "children": [
        {"name": "inset", "rect": {"offsetMax": [-8, -6], "offsetMin": [8, 4], "stretch": true}},
        {"name": "placed", "rect": {"sizeDelta": [30, 20], "anchoredPosition": [5, 6], "anchorMin": [1, 1],
                                    "anchorMax": [1, 1], "pivot": [1, 1]}}]})",
                             "Prefabs/Rects");
    ASSERT_TRUE(t);
    auto go = InstantiateDetached(*t);
    const RectTransform& inset = go->Find("inset")->transform();
    EXPECT_EQ(inset.anchorMin, (Vector2{0, 0}));
    EXPECT_EQ(inset.anchorMax, (Vector2{1, 1}));
    EXPECT_EQ(inset.offsetMin(), (Vector2{8, 4}));
    EXPECT_EQ(inset.offsetMax(), (Vector2{-8, -6}));
    const RectTransform& placed = go->Find("placed")->transform();
    EXPECT_EQ(placed.sizeDelta, (Vector2{30, 20}));
    EXPECT_EQ(placed.anchoredPosition, (Vector2{5, 6}));
    EXPECT_EQ(placed.pivot, (Vector2{1, 1}));
}
