/*
 * Runs a UI template through both cases of langId: one child has a number and follows the language
 * tables, the other has none and keeps its own text. Both are checked before and after a switch
 * from English to German.
 */
#include "frame/CommonData.h"
#include "frame/FrameTestSupport.h"
#include "frame/LanguageText.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

TEST(LanguageTextTest, TemplatesSetTheTextNumberAndMinusOneKeepsTheTemplateText) {
    FrameSandbox box;
    LanguageText::RegisterTemplateComponent();
    LanguageText::RegisterTemplateComponent(); // a second registration is harmless
    box.WriteResource("Table/language_English.txt", "[\n{\"ID\":10101,\"text\":\"Tap to start\"}\n]");
    box.WriteResource("Table/language_German.txt", "[\n{\"ID\":10101,\"text\":\"Tippen\"}\n]");
    // "fixed" leaves langId out, so its component keeps the default -1.
    box.WriteResource("Prefabs/Texts.json", R"({"name":"Texts","children":[
        {"name":"title","components":[{"type":"Text","text":"Title"},{"type":"LanguageText","langId":10101}]},
        {"name":"fixed","components":[{"type":"Text","text":"Fixed"},{"type":"LanguageText"}]}]})");
    LocalDataManager::Instance().init();
    CommonData::Instance().SetLanguageName("language_English");

    Scene scene;
    auto tmpl = Resources::LoadTemplate("Prefabs/Texts");
    ASSERT_TRUE(tmpl);
    GameObject* root = Instantiate(*tmpl, scene.CreateRoot("Root"));
    ASSERT_NE(root, nullptr);
    auto* title = root->Find("title")->GetComponent<Text>();
    auto* fixed = root->Find("fixed")->GetComponent<Text>();
    EXPECT_EQ(title->text, "Tap to start");
    EXPECT_EQ(fixed->text, "Fixed");

    CommonData::Instance().SetLanguageName("language_German");
    // The test calls OnLanguageChange itself, so it checks how the component responds, not how the
    // event is sent.
    for (auto* lt : root->GetComponentsInChildren<LanguageText>(true))
        lt->OnLanguageChange();
    EXPECT_EQ(title->text, "Tippen");
    // With -1, Refresh returns before it touches the Text, whatever the language.
    EXPECT_EQ(fixed->text, "Fixed");
}
