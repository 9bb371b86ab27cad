/*
 * Gathers the scene's root canvases by a depth-first walk and sorts them into draw order.
 */
#include "platform/ui/Canvas.h"

#include "platform/scene/Scene.h"
#include "platform/ui/ComponentKind.h"

#include <algorithm>

bool Canvas::isRootCanvas() const {
    if (overrideSorting) return true;
    // A disabled canvas above doesn't count, so switching a parent canvas off can make a nested
    // one a root.
    for (GameObject* g = gameObject()->parent(); g; g = g->parent())
        if (auto* c = g->GetComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

namespace {
Canvas* CanvasOn(const GameObject* g) {
    const auto& comps = g->Components();
    // Starts at 1, so a Canvas in the first component slot is not found.
    for (std::size_t i = 1; i < comps.size(); ++i)
        if (ComponentKind::Of(comps[i].get()) & ComponentKind::Canvas)
            return static_cast<Canvas*>(comps[i].get());
    return nullptr;
}

void CollectCanvases(const GameObject* g, std::vector<Canvas*>& out) {
    if (!g->activeInHierarchy()) return;
    if (auto* c = CanvasOn(g); c && c->enabled() && c->isRootCanvas()) out.push_back(c);
    // The walk goes on below a root, since a nested canvas with overrideSorting is a root too.
    for (auto& ch : g->Children())
        CollectCanvases(ch.get(), out);
}
} // namespace

std::vector<Canvas*> Canvas::SortedCanvases(const Scene& scene) {
    std::vector<Canvas*> out;
    for (auto& r : scene.Roots())
        CollectCanvases(r.get(), out);
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}
