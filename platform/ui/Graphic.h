#pragma once
// Base of everything the renderer draws (Image, RawImage, Text). The colour drawn is DrawColor():
// `color` multiplied by the transition tint a Selectable sets, times the canvas groups' alpha (the
// renderer applies those while it walks the tree, see CanvasGroup::GroupAlpha).
#include "platform/core/Material.h"
#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"

#include <memory>

class TextMeasurer;

class Graphic : public Behaviour {
public:
    Color color = Color::White();
    // Whether the event system's raycast may hit this graphic (transparency does not matter).
    bool raycastTarget = true;
    // nullptr draws with the default material.
    std::shared_ptr<Material> material;

    // Set by colour transitions (Selectable) and toggle marks; multiplied with `color` when drawn.
    Color tintColor = Color::White();
    float tintAlpha = 1;

    Color DrawColor() const;
    // Instant forms of the engine's cross-fades; the duration is accepted for templates and ignored.
    void CrossFadeColor(Color target, float duration = 0, bool ignoreTimeScale = true, bool useAlpha = true);
    void CrossFadeAlpha(float alpha, float duration = 0, bool ignoreTimeScale = true);

    // What the picture or the text wants to be, for layout groups and content size fitters (0: no wish).
    // Texts measure with the measurer layout was given; pictures ignore it.
    virtual float preferredWidth(const TextMeasurer&) const { return 0; }
    virtual float preferredHeight(const TextMeasurer&) const { return 0; }
};
