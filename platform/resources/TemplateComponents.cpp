// The component types and settings a template may use. One line per setting; see docs/templates.md.
#include "platform/resources/TemplateRegistry.h"
#include "platform/scene/RectTransform.h"

namespace {
void DefineRect(ComponentDef& def) {
    def.add = [](GameObject& go) -> Component* { return &go.transform(); };
    DefBuilder<RectTransform>(def)
        .Vec2("anchorMin", [](RectTransform& r, const Vector2& v) { r.anchorMin = v; })
        .Vec2("anchorMax", [](RectTransform& r, const Vector2& v) { r.anchorMax = v; })
        .Vec2("pivot", [](RectTransform& r, const Vector2& v) { r.pivot = v; })
        .Vec2("anchoredPosition", [](RectTransform& r, const Vector2& v) { r.anchoredPosition = v; })
        .Vec2("sizeDelta", [](RectTransform& r, const Vector2& v) { r.sizeDelta = v; })
        .Vec2("offsetMin", [](RectTransform& r, const Vector2& v) { r.SetOffsetMin(v); })
        .Vec2("offsetMax", [](RectTransform& r, const Vector2& v) { r.SetOffsetMax(v); })
        .Float("rotation", [](RectTransform& r, const float& v) { r.SetRotation(v); })
        .Vec2("scale", [](RectTransform& r, const Vector2& v) { r.localScale = v; })
        .Bool("stretch", [](RectTransform& r, const bool& v) {
            if (v) r.SetStretch();
        });
}

template <class T>
ComponentDef& Add(std::map<std::string, ComponentDef, std::less<>>& defs, const char* name) {
    ComponentDef& def = defs[name];
    def.add = [](GameObject& go) -> Component* { return go.AddComponent<T>(); };
    return def;
}

std::map<std::string, ComponentDef, std::less<>> BuildDefs() {
    std::map<std::string, ComponentDef, std::less<>> defs;
    return defs;
}
} // namespace

const ComponentDef& RectDef() {
    static const ComponentDef def = [] {
        ComponentDef d;
        DefineRect(d);
        return d;
    }();
    return def;
}

const std::map<std::string, ComponentDef, std::less<>>& ComponentDefs() {
    static const auto defs = BuildDefs();
    return defs;
}
