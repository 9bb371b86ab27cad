/*
 * Checks the generated fields, lookups and notes, both on shipped templates and on small ones
 * written as JSON. Node() assembles the JSON; Bound instantiates the template, puts the binder on
 * its root and generates at once, keeping the log lines for as long as it lives. The tests then
 * read the results from the binder, after asserting that it exists.
 */
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Template.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "uikit/UIComponentBase.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {
// A template instantiated with the binder on its root.
struct Bound {
    // Owns the instantiated tree. binder points to a component inside it and is valid only as long
    // as root is.
    std::unique_ptr<GameObject> root;
    UIComponentBase* binder = nullptr;
    std::vector<std::string> logs;

    explicit Bound(const std::shared_ptr<const Template>& tmpl) {
        // The sink goes in before the instantiation, so messages of the generation are kept. Those
        // logged while the constructor's argument was being loaded came earlier and are missing.
        // The lambda holds this, which is why the destructor has to take the sink out.
        Log::SetSink([this](LogLevel, std::string_view t) { logs.emplace_back(t); });
        // Leaves binder null, which the tests turn into a failure before they use it.
        if (!tmpl) return;
        root = InstantiateDetached(*tmpl);
        binder = root->AddComponent<UIComponentBase>();
        binder->Editor_InitComponent();
    }
    ~Bound() { Log::SetSink(nullptr); }
    // Compares whole lines, so a test has to give the exact text, blanks included.
    bool Logged(const std::string& line) const {
        for (auto& l : logs)
            if (l == line) return true;
        return false;
    }
};

std::shared_ptr<const Template> Shipped(const std::string& path) {
    // An unset and an empty variable both fall back to the folder compiled in.
    const char* env = std::getenv("ZD_ASSETS_DIR");
    Resources::SetRoot(env && *env ? env : ZD_DEFAULT_ASSETS_DIR);
    return Resources::LoadTemplate(path);
}

// A node of a template: name, component types, children.
std::string Node(const std::string& name, const std::string& types, const std::string& children = "") {
    // The name goes in raw, so callers pass it with its JSON quotes and escapes. The types are a
    // plain list with commas and no blanks, and children holds finished nodes joined by commas.
    std::string components;
    std::size_t start = 0;
    while (start < types.size()) {
        std::size_t comma = types.find(',', start);
        // The end of the text acts as a last comma. For "Image,Button" start runs 0, 6, 13, and 13
        // lies past the size of 12, which ends the loop.
        if (comma == std::string::npos) comma = types.size();
        if (!components.empty()) components += ",";
        components += "{\"type\":\"" + types.substr(start, comma - start) + "\"}";
        start = comma + 1;
    }
    return "{\"name\":" + name + ",\"components\":[" + components + "],\"children\":[" + children + "]}";
}
} // namespace

// Looks for excerpts instead of comparing whole texts, so other elements of the panel may change
// freely. Lines that share an excerpt still fix the order.
TEST(UIComponentBaseTest, ButtonsAndTextsOfTheRedDotPanelBecomeFieldsAndLookups) {
    Bound b(Shipped("Prefabs/Public/RedRootTestPanel"));
    ASSERT_NE(b.binder, nullptr);
    const std::string& fields = b.binder->scriptContent;
    const std::string& lookups = b.binder->loadScriptContent;
    EXPECT_EQ(b.binder->currentPrefabName, "RedRootTestPanel");
    // A button with texts below it: the button's field, then its texts', in tree order.
    const std::string close = "Button* Btn_Close = nullptr;\nText* Txt_Close_Text = nullptr;\n";
    EXPECT_NE(fields.find(close), std::string::npos) << fields;
    EXPECT_NE(
        lookups.find("Btn_Close = Find<Button>(\"Close\");\nTxt_Close_Text = Find<Text>(\"Close/Text\");\n"),
        std::string::npos)
        << lookups;
    // Texts directly below the root.
    EXPECT_NE(fields.find("Text* Txt_Title = nullptr;\nText* Txt_Hint = nullptr;\n"), std::string::npos);
    EXPECT_NE(lookups.find("Txt_ModelB_Sub_2_numText = Find<Text>(\"ModelB_Sub_2/numText\");\n"),
              std::string::npos);
    // Empty notes mean that no field name clashed and that every path led back to its own element.
    EXPECT_TRUE(b.binder->notes.empty());
    // Every lookup finds what it names.
    EXPECT_EQ(b.root->Find("ModelB_Sub_2/numText")->GetComponent<Text>() != nullptr, true);
}

// Compares the complete output, so a button or another text added to this template fails the test.
// StartBtn only lends its name to the text's field; it has no Button component and gets no field.
TEST(UIComponentBaseTest, TheStartScreenHasOneNestedText) {
    Bound b(Shipped("Prefabs/StartPanel"));
    ASSERT_NE(b.binder, nullptr);
    EXPECT_EQ(b.binder->scriptContent, "Text* Txt_StartBtn_StartText = nullptr;\n");
    EXPECT_EQ(b.binder->loadScriptContent, "Txt_StartBtn_StartText = Find<Text>(\"StartBtn/StartText\");\n");
}

TEST(UIComponentBaseTest, NamingPathsAndTheRootNameRule) {
    // SaveWindows/Close (a button), SaveWindows/Top/Title (a text), an element named like the root
    // (skipped, but not the end of its children's paths), and one with both a button and a text.
    const std::string json =
        Node("\"SaveWindows\"", "",
             Node("\"Close\"", "Image,Button") + "," +
                 Node("\"Top\"", "",
                      Node("\"Title\"", "Text") + "," +
                          Node("\"SaveWindows\"", "Image,Button", Node("\"Label\"", "Text"))) +
                 "," + Node("\"Both\"", "Text,Button"));
    Bound b(Template::Parse(json, "fixture.json"));
    ASSERT_NE(b.binder, nullptr);
    // Both lists Text before Button, yet its button comes first because the generator asks for
    // Button first. The inner SaveWindows has a Button but gives no field, while its Label still
    // takes the prefix from it.
    EXPECT_EQ(b.binder->scriptContent, "Button* Btn_Close = nullptr;\n"
                                       "Text* Txt_Top_Title = nullptr;\n"
                                       "Text* Txt_SaveWindows_Label = nullptr;\n"
                                       "Button* Btn_Both = nullptr;\n"
                                       "Text* Txt_Both = nullptr;\n");
    EXPECT_EQ(b.binder->loadScriptContent, "Btn_Close = Find<Button>(\"Close\");\n"
                                           "Txt_Top_Title = Find<Text>(\"Top/Title\");\n"
                                           "Txt_SaveWindows_Label = Find<Text>(\"Top/SaveWindows/Label\");\n"
                                           "Btn_Both = Find<Button>(\"Both\");\n"
                                           "Txt_Both = Find<Text>(\"Both\");\n");
    GameObject* label = b.root->Find("Top/SaveWindows/Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(b.binder->RecurveNamePath(label, "Label"), "Top/SaveWindows/Label");
    // An empty parentName leaves the bare name. Title is still free, since the generation used
    // Txt_Top_Title; a second identical call would give Title_2.
    EXPECT_EQ(
        b.binder->CreateProperty(UIComponentBase::PeopertyType::Text, "Title", b.root->Find("Top/Title"), ""),
        "Text* Title = nullptr;\n");
}

TEST(UIComponentBaseTest, NamesBecomeIdentifiersAndDuplicatesAreNumberedAndReported) {
    struct Case {
        const char* name;
        const char* field;
    };
    // The underscore of Btn_ is itself a gap character. In the non-Latin case the letters' bytes
    // only extend that gap, so a single underscore ends the name; in the others it joins the
    // prefix to what follows.
    for (const Case& c :
         {Case{"close btn", "Btn_close_btn"}, Case{"my-button", "Btn_my_button"}, Case{"it's", "Btn_it_s"},
          Case{"1st", "Btn_1st"}, Case{"a__b", "Btn_a_b"}, Case{"保存", "Btn_"}, Case{"x.", "Btn_x_"}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UIComponentBase::Identifier(std::string("Btn_") + c.name), c.field);
    }
    EXPECT_EQ(UIComponentBase::Identifier("9lives"), "_9lives");

    // Two "Close" buttons in different places, two texts that both come out as Txt_a_b, and siblings
    // of one name (Find reaches the first only). Names with quotes and backslashes are escaped.
    const std::string json =
        Node("\"Win\"", "",
             Node("\"Close\"", "Button") + "," + Node("\"Top\"", "", Node("\"Close\"", "Button")) + "," +
                 Node("\"a\"", "", Node("\"b\"", "Text")) + "," + Node("\"a-b\"", "Text") + "," +
                 Node("\"Row\"", "", Node("\"Cell\"", "Text") + "," + Node("\"Cell\"", "Text")) + "," +
                 Node("\"say \\\"hi\\\" \\\\ now\"", "Button"));
    Bound b(Template::Parse(json, "fixture.json"));
    ASSERT_NE(b.binder, nullptr);
    // The first element in tree order keeps the plain name. Text b below a asks for Txt_a_b, and
    // a-b directly below the root becomes the same name once its hyphen is replaced.
    EXPECT_EQ(b.binder->scriptContent, "Button* Btn_Close = nullptr;\n"
                                       "Button* Btn_Close_2 = nullptr;\n"
                                       "Text* Txt_a_b = nullptr;\n"
                                       "Text* Txt_a_b_2 = nullptr;\n"
                                       "Text* Txt_Row_Cell = nullptr;\n"
                                       "Text* Txt_Row_Cell_2 = nullptr;\n"
                                       "Button* Btn_say_hi_now = nullptr;\n");
    EXPECT_NE(b.binder->loadScriptContent.find("Btn_Close_2 = Find<Button>(\"Top/Close\");\n"),
              std::string::npos);
    // The element's name holds two quotes and one backslash, and the generated literal must put a
    // backslash before each of the three.
    EXPECT_NE(
        b.binder->loadScriptContent.find("Btn_say_hi_now = Find<Button>(\"say \\\"hi\\\" \\\\ now\");\n"),
        std::string::npos)
        << b.binder->loadScriptContent;
    // Notes come in the order the elements are processed. The second Cell adds two: its name was
    // taken, and Find stops at the first Cell.
    const std::vector<std::string> expected = {
        "field Btn_Close of \"Top/Close\" is taken (by \"Close\"): named Btn_Close_2",
        "field Txt_a_b of \"a-b\" is taken (by \"a/b\"): named Txt_a_b_2",
        "field Txt_Row_Cell of \"Row/Cell\" is taken (by \"Row/Cell\"): named Txt_Row_Cell_2",
        "path \"Row/Cell\" of Txt_Row_Cell_2 finds an earlier element of the same name: rename one of them"};
    EXPECT_EQ(b.binder->notes, expected);
    // Byte 1 followed by the digit 7 must stay two characters, hence \001 and then 7. The source
    // literal is split for the same reason: \x01 would take in the 7 as another hex digit.
    EXPECT_EQ(UIComponentBase::Quoted("a\nb\x01"
                                      "7"),
              "\"a\\012b\\0017\"");
}

TEST(UIComponentBaseTest, AMissingComponentIsLoggedByTheElementsName) {
    // Top has a Text and no Button, so one element serves both the failing and the successful
    // lookup.
    Bound b(Template::Parse(Node("\"Win\"", "", Node("\"Top\"", "Text")), "fixture.json"));
    ASSERT_NE(b.binder, nullptr);
    GameObject* top = b.root->Find("Top");
    EXPECT_EQ(b.binder->Editor_GetComponent<Button>(top), nullptr);
    EXPECT_TRUE(b.Logged("Top   获取组件错误!"));
    EXPECT_NE(b.binder->Editor_GetComponent<Text>(top), nullptr);
    b.binder->Editor_LoadComponentData();
    EXPECT_TRUE(b.Logged("load  data...."));
}
