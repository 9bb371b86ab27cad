/*
 * Shows a numbered text of the current language on the Text of the same object. Attach or a UI
 * template supplies langId; Refresh then looks that number up through Tools and overwrites the
 * Text's string.
 */
#include "frame/LanguageText.h"

#include "frame/Tools.h"
#include "platform/resources/TemplateRegistry.h"

// The registry's setting parsers read JSON values inline; they need the complete type.
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include <nlohmann/json.hpp>

void LanguageText::Refresh() {
    if (langId == -1) return;
    if (auto* t = GetComponent<Text>()) t->text = Tools::Instance().GetLanguage(langId);
}

LanguageText* LanguageText::Attach(GameObject* textObject, int id) {
    if (!textObject) return nullptr;
    auto* lt = textObject->GetComponent<LanguageText>();
    if (!lt) lt = textObject->AddComponent<LanguageText>();
    lt->langId = id;
    // AddComponent may enable the component while langId is still -1, which shows nothing, so the
    // text is set here.
    lt->Refresh();
    return lt;
}

void LanguageText::RegisterTemplateComponent() {
    if (TemplateRegistry::IsKnown("LanguageText")) return;
    TemplateRegistry::RegisterComponent<LanguageText>("LanguageText", {{"langId", &LanguageText::langId}});
}
