/*
 * Classifies a component by its dynamic type, running the casts once per type and answering later
 * calls from a list.
 */
#include "platform/ui/ComponentKind.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Mask.h"

#include <typeinfo>
#include <utility>
#include <vector>

namespace ComponentKind {

unsigned Of(const Component* c) {
    // A handful of component types exist, so a short list beats a hash map.
    static std::vector<std::pair<const std::type_info*, unsigned>> cache;
    // c must not be null: typeid on a dereferenced null pointer throws.
    const std::type_info* t = &typeid(*c);
    // One type can have type_info objects at different addresses, so the pointer test is only a
    // shortcut for ==.
    for (auto& [type, kind] : cache)
        if (type == t || *type == *t) return kind;
    unsigned k = 0;
    // Bits add up: a Canvas gets Behaviour | Canvas, 1 + 16 = 17. The leading :: is needed because
    // the enumerators hide the classes here.
    if (dynamic_cast<const ::Behaviour*>(c)) k |= Behaviour;
    if (dynamic_cast<const ::Graphic*>(c)) k |= Graphic;
    if (dynamic_cast<const ::CanvasGroup*>(c)) k |= CanvasGroup;
    if (dynamic_cast<const ::Mask*>(c)) k |= Mask;
    if (dynamic_cast<const ::Canvas*>(c)) k |= Canvas;
    if (dynamic_cast<const ::LayoutElement*>(c)) k |= LayoutElement;
    if (dynamic_cast<const ::HorizontalOrVerticalLayoutGroup*>(c)) k |= HorizontalOrVerticalLayoutGroup;
    if (dynamic_cast<const ::GridLayoutGroup*>(c)) k |= GridLayoutGroup;
    if (dynamic_cast<const ::ContentSizeFitter*>(c)) k |= ContentSizeFitter;
    cache.emplace_back(t, k);
    return k;
}

} // namespace ComponentKind
