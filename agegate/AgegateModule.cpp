/*
 * Makes the age gate's classes known by name, so that panels can be created and templates loaded
 * without code that refers to the classes directly. RegisterAgegateModule enters the panels in
 * TypeRegistry and then, through RegisterComponents, the components in TemplateRegistry, each with
 * the settings a template may give it. It has to run before the first of these names is looked up.
 */
#include "agegate/AgegateModule.h"

#include "agegate/AgeContent.h"
#include "agegate/AgeItemScrollView.h"
#include "agegate/AgePanel.h"
#include "agegate/AgeWindows.h"
#include "agegate/BaseGridView.h"
#include "agegate/BaseItem.h"
#include "agegate/ScrollViewAge.h"
#include "frame/PanelBase.h"
#include "frame/TypeRegistry.h"
#include "platform/resources/Resources.h"
#include "platform/resources/TemplateRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Scroller.h"
#include "platform/ui/Text.h"

#include <memory>

namespace {
// A view's cells come from another template, instantiated under the cell container for each cell.
template <class V> void SetCellTemplate(V& view, std::shared_ptr<const Template> cell) {
    // No template clears the factory, rather than leaving one that would instantiate null.
    // Otherwise the lambda holds its own shared_ptr, so the template lives as long as a view can
    // still ask for cells.
    if (!cell)
        view.cellFactory = nullptr;
    else
        view.cellFactory = [cell](GameObject& parent) { return Instantiate(cell, &parent); };
}

// Each block has its own alias S for the component it registers, so the setting helpers take the
// right type. The strings are the keys templates use: renaming a C++ member is free, but changing
// a key breaks the templates that contain it.
void RegisterComponents() {
    {
        using S = TemplateSetting<ScrollViewAge>;
        // Plain values are given as member pointers and written directly. References to other
        // objects go through a small function that receives the pointer and stores it in the view.
        TemplateRegistry::RegisterComponent<ScrollViewAge>(
            "ScrollViewAge",
            {{"cellInterval", &ScrollViewAge::cellInterval},
             {"scrollOffset", &ScrollViewAge::scrollOffset},
             {"loop", &ScrollViewAge::loop},
             {"vertical", &ScrollViewAge::vertical},
             {"scroller", S::Ref<Scroller>([](ScrollViewAge& v, Scroller* s) { v.scroller = s; })},
             {"cellContainer",
              S::Ref<RectTransform>([](ScrollViewAge& v, RectTransform* r) { v.cellContainer = r; })},
             {"cellPrefab", S::Ref<GameObject>([](ScrollViewAge& v, GameObject* g) { v.cellPrefab = g; })},
             {"cellTemplate", S::TemplateRef(&SetCellTemplate<ScrollViewAge>)}});
    }
    {
        using S = TemplateSetting<AgeItemScrollView>;
        // Only what a designer sets is listed. selected and currentPosition are left out because
        // the cell works them out while running. isShiAge has to be set on the tens wheel's cells,
        // since it defaults to false and their reports would otherwise count as units.
        TemplateRegistry::RegisterComponent<AgeItemScrollView>(
            "AgeItemScrollView",
            {{"message", S::Ref<Text>([](AgeItemScrollView& c, Text* t) { c.message = t; })},
             {"button", S::Ref<Button>([](AgeItemScrollView& c, Button* b) { c.button = b; })},
             {"isShiAge", &AgeItemScrollView::isShiAge},
             {"scaleCurve", &AgeItemScrollView::scaleCurve},
             {"colourCurve", &AgeItemScrollView::colourCurve},
             {"nearColor", &AgeItemScrollView::nearColor},
             {"farColor", &AgeItemScrollView::farColor}});
    }
    {
        using S = TemplateSetting<BaseGridView>;
        // The layout values go through the view's setters, the same way code sets them, whereas
        // vertical is a plain member.
        TemplateRegistry::RegisterComponent<BaseGridView>(
            "BaseGridView",
            {{"vertical", &BaseGridView::vertical},
             {"scroller", S::Ref<Scroller>([](BaseGridView& v, Scroller* s) { v.scroller = s; })},
             {"cellContainer",
              S::Ref<RectTransform>([](BaseGridView& v, RectTransform* r) { v.cellContainer = r; })},
             {"cellPrefab", S::Ref<GameObject>([](BaseGridView& v, GameObject* g) { v.cellPrefab = g; })},
             {"cellTemplate", S::TemplateRef(&SetCellTemplate<BaseGridView>)},
             {"columns", S::Int([](BaseGridView& v, const int& n) { v.SetColumns(n); })},
             {"cellSize", S::Vec2([](BaseGridView& v, const Vector2& s) { v.SetCellSize(s); })},
             {"paddingTop", S::Float([](BaseGridView& v, const float& f) { v.SetPaddingTop(f); })},
             {"paddingBottom", S::Float([](BaseGridView& v, const float& f) { v.SetPaddingBottom(f); })},
             {"spacingY", S::Float([](BaseGridView& v, const float& f) { v.SetSpacingY(f); })},
             {"spacingX", S::Float([](BaseGridView& v, const float& f) { v.SetSpacingX(f); })}});
    }
    {
        using S = TemplateSetting<BaseItem>;
        // The button is the one setting; a cell's ID comes with its item.
        TemplateRegistry::RegisterComponent<BaseItem>(
            "BaseItem", {{"button", S::Ref<Button>([](BaseItem& c, Button* b) { c.button = b; })}});
    }
    {
        using S = TemplateSetting<AgeContent>;
        // The item type is written in a template as one of three names, which S::Enum maps to the
        // enum. centredDistance has no key and so keeps its default of 0.1, and the content is not
        // a setting either, because Awake finds it by name.
        TemplateRegistry::RegisterComponent<AgeContent>(
            "AgeContent",
            {{"itemType", S::Enum(&AgeContent::_itemtype, {{"_year", AgeContent::ItemType::_year},
                                                           {"_month", AgeContent::ItemType::_month},
                                                           {"_day", AgeContent::ItemType::_day}})},
             {"curve_scale", &AgeContent::curve_scale},
             {"itemHeight", &AgeContent::itemHeight},
             {"itemColor_hig", &AgeContent::itemColor_hig},
             {"itemColor", &AgeContent::itemColor}});
    }
}
} // namespace

// Both panels are registered under their base PanelBase, so whoever creates one by name needs to
// know only that type.
void RegisterAgegateModule() {
    TypeRegistry::Register<AgePanel, PanelBase>("AgePanel");
    TypeRegistry::Register<AgeWindows, PanelBase>("AgeWindows");
    RegisterComponents();
}
