/*
 * Checks how component types registered by an application are read from JSON templates,
 * instantiated and cloned. Three sample components are registered once for the whole process, and
 * each test then points Resources at its temporary folder holding one packed sprite.
 * Template::Parse judges the shape of settings and yields null with a logged message when one is
 * wrong, while missing sprites and templates are reported later, by instantiation. The tests
 * therefore open their log capture around the stage that is expected to complain.
 */
#include "platform/resources/TemplateRegistry.h"

#include "platform/core/Log.h"
#include "platform/core/Sprite.h"
#include "platform/resources/Resources.h"
#include "platform/resources/TestFixtures.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace TestFixtures;
using ::testing::HasSubstr;

namespace {

// A component of the kind an app adds: plain fields, an enum, a sprite, a reference into the tree and a
// late setting that needs the reference.
class Badge : public Behaviour {
public:
    ZD_COMPONENT_CLONE(Badge)
    enum class Mode { Dot, Number };

    int count = 0;
    float scale = 1;
    bool glow = false;
    std::string label;
    Vector2 offset;
    Color tint = Color::White();
    Mode mode = Mode::Dot;
    std::shared_ptr<Sprite> picture;
    Handle<Image> icon;
    Handle<Image> lateIcon;
    // Set by the late "pulse" setting: whether the icon reference was in place by then.
    bool iconReadyWhenLate = false;

    // A clone first holds the original's handles, and the map swaps each for its counterpart in
    // the copied tree. A new Handle field needs a line here too, or a clone would go on pointing
    // at the original's image. The sprite in picture is not mapped, because copies share it.
    void RemapReferences(const CloneMap& map) override {
        icon = map.Map(icon);
        lateIcon = map.Map(lateIcon);
    }
};

// A graphic of the app's own: it takes the graphic settings every platform graphic takes.
class Swatch : public Graphic {
public:
    ZD_COMPONENT_CLONE(Swatch)
    int index = 0;
};

// A component with the richer value types: a sprite list, a curve and another template.
class Gallery : public Behaviour {
public:
    ZD_COMPONENT_CLONE(Gallery)
    std::vector<std::shared_ptr<Sprite>> pictures;
    AnimationCurve growth;
    std::shared_ptr<const Template> cell;
    // Keeps one sample of the "height" curve instead of the curve, so the test can see that the
    // setter received a usable value.
    float heightAtOne = 0;
};

// The lambda initialises a static, so the body runs once although SetUp calls this for each test.
// A failed registration is consequently reported in whichever test happens to run first.
void RegisterTestComponents() {
    static const bool done = [] {
        using S = TemplateSetting<Badge>;
        // A member pointer is enough where the field can take the value directly. The S factories
        // serve settings that need enum names, a lookup or a setter of their own. Late() puts a
        // setter after the references: "pulse" ignores its value and records whether icon is set
        // by then, and "lateIcon" is both late and a reference.
        EXPECT_TRUE(TemplateRegistry::RegisterComponent<Badge>(
            "Badge",
            {{"count", &Badge::count},
             {"scale", &Badge::scale},
             {"glow", &Badge::glow},
             {"label", &Badge::label},
             {"offset", &Badge::offset},
             {"tint", &Badge::tint},
             {"mode", S::Enum(&Badge::mode, {{"Dot", Badge::Mode::Dot}, {"Number", Badge::Mode::Number}})},
             {"picture", S::Sprite([](Badge& b, std::shared_ptr<Sprite> s) { b.picture = std::move(s); })},
             {"icon", S::Ref<Image>([](Badge& b, Image* i) { b.icon = Handle<Image>(i); })},
             {"lateIcon", S::Ref<Image>([](Badge& b, Image* i) { b.lateIcon = Handle<Image>(i); }).Late()},
             {"pulse", S::Bool([](Badge& b, const bool&) { b.iconReadyWhenLate = b.icon.Get(); }).Late()}}));
        // Only index is listed. The colour, raycast and material settings used in the template
        // below are accepted because Swatch derives from Graphic.
        EXPECT_TRUE(TemplateRegistry::RegisterComponent<Swatch>("Swatch", {{"index", &Swatch::index}}));
        using G = TemplateSetting<Gallery>;
        // The first three settings store what they are given, whereas "height" passes the parsed
        // curve to a setter that samples it at time 1.
        EXPECT_TRUE(TemplateRegistry::RegisterComponent<Gallery>(
            "Gallery", {{"pictures", &Gallery::pictures},
                        {"growth", &Gallery::growth},
                        {"cell", &Gallery::cell},
                        {"height", G::Curve([](Gallery& g, const AnimationCurve& c) {
                             g.heightAtOne = c.Evaluate(1);
                         })}}));
        return true;
    }();
    (void)done;
}

class TemplateRegistryTest : public ::testing::Test {
protected:
    // Registration has to come before any Parse call, since an unknown component type makes
    // parsing fail. A failed ASSERT here keeps the test body from running.
    void SetUp() override {
        RegisterTestComponents();
        Resources::SetRoot(root.string());
        // This archive supplies the sprite that templates call "DressUI/dot", with an empty object
        // as its sprite data.
        ASSERT_TRUE(WriteZip((root / "thumb/dressui.bytes").string(),
                             {{"dot.png", SolidPng(2, 2, 255, 0, 0)}, {"sprites.json", Bytes("{}")}}));
    }
    // Sprites and templates cached from this test's folder must not be handed to the next test,
    // which writes its own files.
    void TearDown() override { Resources::ClearCaches(); }
    // Must stay declared before root: members are initialised in declaration order, and root
    // copies folder.path.
    TempFolder folder{"zd-template-registry"};
    std::filesystem::path root = folder.path;
};

// Both references name the sibling node "icon". "pulse" is written ahead of "icon", yet its setter
// must still find the reference in place, so the outcome depends on lateness and not on the order
// in the text.
const char* kBadgeTemplate = R"({"name": "Cell", "children": [
  {"name": "icon", "components": [{"type": "Image"}]},
  {"name": "badge", "components": [{"type": "Badge", "pulse": true, "icon": "icon", "lateIcon": "icon", "count": 7, "scale": 1.5,
     "glow": true, "label": "新", "offset": [3, -4], "tint": "FF000080", "mode": "Number",
     "picture": "DressUI/dot", "enabled": false}]},
  {"name": "swatch", "components": [{"type": "Swatch", "index": 3, "color": "00FF00FF", "raycastTarget": false,
     "material": {"shader": "UI/Grey"}}]}]})";
} // namespace

TEST_F(TemplateRegistryTest, RegisteredComponentsTakeTypedSettingsLikeBuiltInOnes) {
    // The second argument is the path quoted in messages; the JSON comes from the string, and no
    // file of that name is written.
    auto t = Template::Parse(kBadgeTemplate, "Prefabs/Cell");
    ASSERT_TRUE(t);
    auto cell = InstantiateDetached(*t);
    auto* badge = cell->Find("badge")->GetComponent<Badge>();
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->count, 7);
    EXPECT_FLOAT_EQ(badge->scale, 1.5f);
    EXPECT_TRUE(badge->glow);
    EXPECT_EQ(badge->label, "新");
    EXPECT_EQ(badge->offset, (Vector2{3, -4}));
    // The text holds hexadecimal pairs in the order red, green, blue, alpha: FF, 00, 00, 80 become
    // 255, 0, 0, 128.
    EXPECT_EQ(badge->tint, (Color{255, 0, 0, 128}));
    EXPECT_EQ(badge->mode, Badge::Mode::Number);
    ASSERT_TRUE(badge->picture);
    EXPECT_EQ(badge->picture->name, "dot");
    // "enabled" is absent from Badge's own list and is accepted because Badge is a Behaviour.
    EXPECT_FALSE(badge->enabled()) << "a behaviour takes \"enabled\"";
    EXPECT_EQ(badge->icon.Get(), cell->Find("icon")->GetComponent<Image>());
    EXPECT_TRUE(badge->iconReadyWhenLate) << "a late setting runs after the references";
    EXPECT_EQ(badge->lateIcon.Get(), badge->icon.Get()) << "a late reference is resolved too";

    auto* swatch = cell->Find("swatch")->GetComponent<Swatch>();
    ASSERT_TRUE(swatch);
    EXPECT_EQ(swatch->index, 3);
    EXPECT_EQ(swatch->color, (Color{0, 255, 0, 255})) << "a graphic takes the graphic settings";
    EXPECT_FALSE(swatch->raycastTarget);
    ASSERT_TRUE(swatch->material);
    EXPECT_EQ(swatch->material->kind, Material::Kind::Grey);
}

// Covers two kinds of copying: template to object, then object to object. The second step does not
// read the JSON again, so it depends on the components' clone support and on RemapReferences.
TEST_F(TemplateRegistryTest, ClonesOfTemplateBuiltObjectsKeepRegisteredComponents) {
    auto t = Template::Parse(kBadgeTemplate, "Prefabs/Cell");
    ASSERT_TRUE(t);
    Scene scene;
    GameObject* parent = scene.CreateRoot("Canvas");
    GameObject* original = Instantiate(t, parent);
    ASSERT_TRUE(original);
    GameObject* copy = Instantiate(original, parent);
    ASSERT_TRUE(copy);
    auto* badge = copy->Find("badge")->GetComponent<Badge>();
    ASSERT_TRUE(badge);
    EXPECT_NE(badge, original->Find("badge")->GetComponent<Badge>());
    EXPECT_EQ(badge->count, 7);
    EXPECT_EQ(badge->mode, Badge::Mode::Number);
    // Equal pointers are expected: the copy shares the sprite, while the component holding it is a
    // separate object.
    EXPECT_EQ(badge->picture, original->Find("badge")->GetComponent<Badge>()->picture);
    EXPECT_EQ(badge->icon.Get(), copy->Find("icon")->GetComponent<Image>())
        << "the reference follows the copy";
    EXPECT_EQ(copy->Find("swatch")->GetComponent<Swatch>()->index, 3);
}

TEST_F(TemplateRegistryTest, BadSettingsOfRegisteredComponentsNameTheFileAndNode) {
    struct Case {
        const char* component;
        const char* logged;
    };
    // Values are not converted to fit: 1.5 is not rounded, "3" is not read as a number and 1 is
    // not taken as true. "nope" has the length of the four-digit colour form but is not
    // hexadecimal. "color" is refused on Badge because it is a graphic setting and Badge is no
    // Graphic.
    const Case cases[] = {
        {R"({"type": "Badge", "colour": "FFFFFFFF"})", "node b: Badge: unknown setting \"colour\""},
        {R"({"type": "Badge", "color": "FFFFFFFF"})", "Badge: unknown setting \"color\""},
        {R"({"type": "Badge", "count": 1.5})", "Badge.count: expected a whole number"},
        {R"({"type": "Badge", "tint": "nope"})", "Badge.tint: expected a colour \"RRGGBBAA\""},
        {R"({"type": "Badge", "mode": "Star"})", "Badge.mode: \"Star\" is not one of Dot Number"},
        {R"({"type": "Badge", "offset": [1]})", "Badge.offset: expected [x, y]"},
        {R"({"type": "Badge", "pulse": 1})", "Badge.pulse: expected true or false"},
        {R"({"type": "Swatch", "index": "3"})", "Swatch.index: expected a whole number"},
        {R"({"type": "Badgee"})", "unknown component \"Badgee\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        // A capture per row keeps a message logged for an earlier row from satisfying this one.
        LogCapture log;
        // The component sits in child "b" and not in the root, so a message that names the node
        // has to have found the right one.
        const std::string json =
            std::string(R"({"name": "A", "children": [{"name": "b", "components": [)") + c.component + "]}]}";
        EXPECT_FALSE(Template::Parse(json, "Prefabs/Bad"));
        EXPECT_THAT(log.All(), HasSubstr("template Prefabs/Bad"));
        EXPECT_THAT(log.All(), HasSubstr(c.logged));
    }
}

// Each refused call registers the Swatch type, so "Badge" fails because that name belongs to a
// different component type. The later call under "Swatch" succeeds because name and type match.
TEST_F(TemplateRegistryTest, RegistrationRefusesTakenNamesAndBadSettingLists) {
    using S = TemplateSetting<Swatch>;
    struct Case {
        std::string type;
        std::vector<std::pair<std::string, S>> settings;
        const char* logged;
    };
    std::vector<Case> cases;
    cases.push_back({"Image", {}, "\"Image\": a component of that name is already registered"});
    cases.push_back({"Badge", {}, "\"Badge\": a component of that name is already registered"});
    cases.push_back({"", {}, "the type name is empty"});
    // In a template, "type" selects the component, so a setting of that name could not be told
    // apart from it.
    cases.push_back({"Swatch2", {{"type", &Swatch::index}}, "\"type\" names the component"});
    cases.push_back({"Swatch3",
                     {{"index", &Swatch::index}, {"index", &Swatch::index}},
                     "setting \"index\" is given twice"});
    cases.push_back({"Swatch4", {{"", &Swatch::index}}, "a setting has an empty name"});
    for (auto& c : cases) {
        SCOPED_TRACE(c.type);
        LogCapture log;
        EXPECT_FALSE(TemplateRegistry::RegisterComponent<Swatch>(c.type, c.settings));
        EXPECT_THAT(log.All(), HasSubstr(c.logged));
    }
    // The same type again under its own name replaces its settings.
    EXPECT_TRUE(TemplateRegistry::RegisterComponent<Swatch>("Swatch", {{"index", &Swatch::index}}));
    // Parsing with the replaced list shows that the second registration left a working component
    // behind.
    auto t =
        Template::Parse(R"({"name": "A", "components": [{"type": "Swatch", "index": 5}]})", "Prefabs/Again");
    ASSERT_TRUE(t);
    EXPECT_EQ(InstantiateDetached(*t)->GetComponent<Swatch>()->index, 5);
    // A refusal must leave no trace. Even "Swatch3" stays unknown, although the first of its two
    // settings was valid by itself.
    for (const char* refused : {"Swatch2", "Swatch3", "Swatch4"})
        EXPECT_FALSE(TemplateRegistry::IsKnown(refused)) << refused;
    // Names refused as taken keep their earlier registration.
    EXPECT_TRUE(TemplateRegistry::IsKnown("Badge"));
    EXPECT_TRUE(TemplateRegistry::IsKnown("Image"));
}

TEST_F(TemplateRegistryTest, SpriteListsCurvesAndTemplateReferences) {
    // The template path "Prefabs/Cell" stands for this file: the Resources folder and the .json
    // ending are not part of the reference.
    WriteFile(root / "Resources/Prefabs/Cell.json", R"({"name": "Cell"})");
    auto t = Template::Parse(R"({"name": "G", "components": [{"type": "Gallery",
        "pictures": ["DressUI/dot", "", "DressUI/missing", null, "DressUI/dot"],
        "growth": [{"time": 0, "value": 0, "outTangent": 2}, {"time": 2, "value": 1}],
        "height": [{"time": 0, "value": 0}, {"time": 2, "value": 4, "inTangent": 2, "outTangent": 2}],
        "cell": "Prefabs/Cell"}]})",
                             "Prefabs/Gallery");
    ASSERT_TRUE(t);
    // Opened after parsing, because a well-formed reference to a missing sprite passes Parse and
    // is logged only on instantiation.
    LogCapture log;
    auto g = InstantiateDetached(*t);
    auto* gallery = g->GetComponent<Gallery>();
    ASSERT_TRUE(gallery);
    // Every entry keeps its index; the missing one is logged by its place in the list.
    ASSERT_EQ(gallery->pictures.size(), 5u);
    EXPECT_TRUE(gallery->pictures[0] && gallery->pictures[4]);
    EXPECT_EQ(gallery->pictures[0], gallery->pictures[4]);
    // An empty string, a missing sprite and a null each leave a null pointer in their slot, so
    // later entries do not move up.
    EXPECT_FALSE(gallery->pictures[1] || gallery->pictures[2] || gallery->pictures[3]);
    EXPECT_THAT(log.All(),
                HasSubstr("template Prefabs/Gallery, node <root>: pictures[2]: \"DressUI/missing\""));
    ASSERT_EQ(gallery->growth.length(), 2);
    // Time 0.5 in a span of 2 gives s = 1/4, so h10 = 0.140625 and h01 = 0.15625. The result is
    // 0.140625 * 2 * 2 + 0.15625 * 1 = 0.71875, with the omitted incoming tangent counting as 0.
    EXPECT_NEAR(gallery->growth.Evaluate(0.5f), 0.71875f, 1e-6f);
    EXPECT_EQ(gallery->growth.keys()[0].outTangent, 2);
    // s = 1/2: h01 = 1/2, h11 = -1/8 -> 4 / 2 - 1/8 * 2 * 2.
    EXPECT_NEAR(gallery->heightAtOne, 1.5f, 1e-6f);
    ASSERT_TRUE(gallery->cell);
    EXPECT_EQ(gallery->cell->Path(), "Prefabs/Cell");
    EXPECT_EQ(gallery->cell, Resources::LoadTemplate("Prefabs/Cell")) << "shared with the cache";

    // A template that is not there is an error naming the file and the node that names it.
    auto missing = Template::Parse(
        R"({"name": "G", "children": [{"name": "list", "components": [{"type": "Gallery", "cell": "Prefabs/None"}]}]})",
        "Prefabs/Gallery2");
    // The path is well formed, so parsing succeeds; whether the template exists is found out by
    // instantiation.
    ASSERT_TRUE(missing);
    LogCapture log2;
    auto g2 = InstantiateDetached(*missing);
    // The component is still created, with a null cell, so code using such a field has to allow
    // for null.
    EXPECT_FALSE(g2->Find("list")->GetComponent<Gallery>()->cell);
    EXPECT_THAT(log2.All(),
                HasSubstr("template Prefabs/Gallery2, node list: cell: template \"Prefabs/None\""));
}

TEST_F(TemplateRegistryTest, BadSpriteListsCurvesAndTemplatePathsAreRefusedAtLoad) {
    struct Case {
        const char* settings;
        const char* logged;
    };
    // Key numbers in messages count from 0, so in the time-order row it is key 1, at time 0 after
    // a key at time 1, that is blamed. The path rows are refused for their text alone, without a
    // file being looked up.
    const Case cases[] = {
        {R"("pictures": "DressUI/dot")", "Gallery.pictures: expected a list of sprite references"},
        {R"("pictures": ["DressUI/dot", 3])", "Gallery.pictures: expected a list of sprite references"},
        {R"("growth": {"time": 0})", "Gallery.growth: expected a list of key frames"},
        {R"("growth": [{"time": 1, "value": 0}, {"time": 0, "value": 1}])",
         "key 1: keys must be in time order"},
        {R"("growth": [{"time": 0}])", "key 0: needs \"time\" and \"value\""},
        {R"("growth": [{"time": 0, "value": "x"}])", "key 0: value: expected a number"},
        {R"("growth": [{"time": 0, "value": 0, "weight": 1}])", "key 0: unknown key \"weight\""},
        {R"("growth": [[0, 1]])", "Gallery.growth: key 0: expected {"},
        {R"("cell": 5)", "Gallery.cell: expected a template path"},
        {R"("cell": "../../etc/passwd")", "is not a path inside the resources folder"},
        {R"("cell": "/abs")", "is not a path inside the resources folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        LogCapture log;
        const std::string json =
            std::string(R"({"name": "A", "children": [{"name": "b", "components": [{"type": "Gallery", )") +
            c.settings + "}]}]}";
        EXPECT_FALSE(Template::Parse(json, "Prefabs/Bad"));
        EXPECT_THAT(log.All(), HasSubstr("template Prefabs/Bad, node b: "));
        EXPECT_THAT(log.All(), HasSubstr(c.logged));
    }
}
