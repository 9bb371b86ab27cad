#pragma once
// A development aid for writing panels: attached to the root of a UI template, it walks the template
// and writes two texts of C++ to paste into the panel's class: a field for every button and text
// element, and the statements of Inited() that look them up with the panel's Find<T>(path).
//
// Walk: every element below the root, inactive ones included, in tree order (an element before its
// children). An element named like the root is skipped. A button named N gives the field Btn_N; a
// text named N gives Txt_N directly below the root and Txt_P_N below another element P. An element
// with both gets both. Lookup paths run from just below the root to the element; only the real root
// ends a path, never an element that merely shares its name.
//
// Field names: every run of characters that are not ASCII letters or digits (blanks, '-', '_',
// quotes, dots, non-Latin letters) becomes one '_', so "close btn" gives Btn_close_btn; the prefix
// keeps a leading digit from starting the name. When two elements would get the same field name, the
// later ones get a numeric suffix (Btn_Close_2, Btn_Close_3...); both are reported in notes. Lookup
// paths are written as C++ string literals with '"', '\' and control characters escaped. A path that
// Find would resolve to another element (an earlier sibling of the same name) is reported too.
//
// Nothing in the running app calls it; the template-bind tool does.
#include "platform/core/Log.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"

#include <map>
#include <string>
#include <vector>

class UIComponentBase : public Behaviour {
public:
    ZD_COMPONENT_CLONE(UIComponentBase)

    // What a generated field holds; the member names are written into the output as C++ class names.
    enum class PeopertyType { Button = 0, Text = 1, Image = 2, RectTransform = 3 };
    static const char* TypeName(PeopertyType type);

    // The generated field declarations, one a line ("Button* Btn_Close = nullptr;").
    std::string scriptContent;
    // The name of the template root.
    std::string currentPrefabName;
    // The generated lookups, one a line ("Btn_Close = Find<Button>(\"Close\");").
    std::string loadScriptContent;
    // What the last generation reported: renamed duplicates, paths that find another element.
    std::vector<std::string> notes;

    // Regenerates both texts (and notes) from the object this component is on.
    void Editor_InitComponent();
    // Appends the lookup of `tr` to loadScriptContent and returns its declaration. The field name is
    // `parentName` + "_" + `name` (just `name` when `parentName` is empty), made an identifier and
    // unique among the fields of this generation.
    std::string CreateProperty(PeopertyType peopertyType, const std::string& name, GameObject* tr,
                               const std::string& parentName);
    // The path of `tr` below the root, `namePath` being the part already known (the element's name).
    std::string RecurveNamePath(GameObject* tr, std::string namePath) const;
    // The component T of `tr`, or nullptr after logging the error "<name>   获取组件错误!".
    template <class T> T* Editor_GetComponent(GameObject* tr) const {
        T* component = tr ? tr->GetComponent<T>() : nullptr;
        if (!component) Log::Error((tr ? tr->name : std::string("(none)")) + "   获取组件错误!");
        return component;
    }
    // Only logs "load  data....".
    void Editor_LoadComponentData();

    // The identifier rule above, applied to a whole field name.
    static std::string Identifier(const std::string& text);
    // `text` as a C++ string literal, quotes included.
    static std::string Quoted(const std::string& text);

private:
    // Field name to the path it was first given for, this generation.
    std::map<std::string, std::string> taken_;
    GameObject* root_ = nullptr;
};
