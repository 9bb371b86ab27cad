#include "platform/ui/Canvas.h"

#include "platform/scene/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ComponentKind.h"

#include <algorithm>
#include <cmath>

bool Canvas::isRootCanvas() const {
    if (overrideSorting) return true;
    for (GameObject* g = gameObject()->parent(); g; g = g->parent())
        if (auto* c = g->GetComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

namespace {
Canvas* CanvasOn(const GameObject* g) {
    const auto& comps = g->Components();
    for (std::size_t i = 1; i < comps.size(); ++i)
        if (ComponentKind::Of(comps[i].get()) & ComponentKind::Canvas)
            return static_cast<Canvas*>(comps[i].get());
    return nullptr;
}

void CollectCanvases(const GameObject* g, std::vector<Canvas*>& out) {
    if (!g->activeInHierarchy()) return;
    if (auto* c = CanvasOn(g); c && c->enabled() && c->isRootCanvas()) out.push_back(c);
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

float CanvasScaler::ScaleFor(Vector2 screen) const {
    float s = 1;
    if (uiScaleMode == ScaleMode::ConstantPixelSize) {
        s = scaleFactor;
    } else if (referenceResolution.x > 0 && referenceResolution.y > 0 && screen.x > 0 && screen.y > 0) {
        float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
        float lw = std::log2(screen.x / referenceResolution.x);
        float lh = std::log2(screen.y / referenceResolution.y);
        s = std::exp2(lw + (lh - lw) * m);
    }
    return s > 0 && std::isfinite(s) ? s : 1;
}

namespace {
template <class F> void WalkGroups(const GameObject* object, F&& f) {
    for (const GameObject* g = object; g; g = g->parent()) {
        bool stop = false;
        for (auto* cg : g->GetComponents<CanvasGroup>()) {
            if (!cg->enabled()) continue;
            f(*cg);
            if (cg->ignoreParentGroups) stop = true;
        }
        if (stop) return;
    }
}
} // namespace

float CanvasGroup::GroupAlpha(const GameObject* object) {
    float a = 1;
    WalkGroups(object, [&](const CanvasGroup& g) { a *= g.alpha; });
    return a;
}

bool CanvasGroup::GroupAllowsInteraction(const GameObject* object) {
    bool ok = true;
    WalkGroups(object, [&](const CanvasGroup& g) { ok = ok && g.interactable; });
    return ok;
}

bool CanvasGroup::GroupBlocksRaycasts(const GameObject* object) {
    bool ok = true;
    WalkGroups(object, [&](const CanvasGroup& g) { ok = ok && g.blocksRaycasts; });
    return ok;
}
