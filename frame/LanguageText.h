#pragma once
// Shows text number `langId` of the current language on the Text of its object whenever it is enabled
// and on OnLanguageChange. With langId -1 the template's own text stays.
#include "platform/scene/Behaviour.h"

class LanguageText : public Behaviour {
public:
    ZD_COMPONENT_CLONE(LanguageText)

    int langId = -1;

    void OnEnable() override { Refresh(); }
    void OnLanguageChange() { Refresh(); }
    void Refresh();

    // Adds (or finds) the LanguageText beside the object's Text, sets its number and shows it.
    static LanguageText* Attach(GameObject* textObject, int langId);

    // Lets UI templates name the component, {"type": "LanguageText", "langId": 10101}. Call once at
    // start-up before loading such templates; later calls do nothing.
    static void RegisterTemplateComponent();
};
