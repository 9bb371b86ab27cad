#pragma once
// Base of everything the renderer draws (Image, RawImage, Text). The colour drawn is DrawColor():
// `color` multiplied by the transition tint a Selectable sets, times the canvas groups' alpha (the
// renderer applies those while it walks the tree, see CanvasGroup::GroupAlpha).
// Each graphic describes what it draws as a DrawList (FillDrawList); the renderer submits that list and
// the layer cache hashes it, so the meaning of a graphic's settings lives in the graphic alone.
#include "platform/core/Material.h"
#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/DrawList.h"

#include <cstdint>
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

    // Fills `out` (emptied first) with what the graphic draws now, in its local units, from its settings
    // and the last resolved layout. `raster` places texts; without one a text draws nothing. The base
    // draws nothing.
    virtual void FillDrawList(DrawList& out, TextRaster* raster) const;
    // The list of drawing pass `pass` (a number the renderer takes afresh for every frame), filled on the
    // first call of the pass: the layer cache and the drawing walk of one frame read the same quads.
    const DrawList& DrawListFor(std::uint64_t pass, TextRaster* raster) const;

private:
    // Not copied with the component: a clone fills its own list.
    struct Slot {
        DrawList list;
        std::uint64_t pass = 0;
        Slot() = default;
        Slot(const Slot&) {}
        Slot& operator=(const Slot&) {
            pass = 0;
            return *this;
        }
    };
    mutable Slot drawn_;
};
