#pragma once
// Which pixels a frame must redraw when the target keeps the frame before (software rendering with
// cached layers). While the renderer walks a frame's tree it records, for every node that draws
// something, a hash of what it draws (its quads, its place in the drawing order, its clip) and the
// pixels it covers. Finish compares the records with the frame before's: the pixels of every node that
// appeared, went away or changed, where it was and where it is, plus a pixel of slack on each side (the
// renderer truncates positions to whole pixels), are the frame's damage. A frame in which nothing
// changed needs no drawing at all; a new target size or clear colour redraws everything.
// Bookkeeping only: the renderer clips its drawing (and its clear) to the damage. Main thread only.
#include "platform/core/Math.h"

#include <cstdint>
#include <unordered_map>

class DamageTracker {
public:
    struct PixelRect {
        int x = 0, y = 0, w = 0, h = 0; // screen pixels, y down
        bool operator==(const PixelRect&) const = default;
    };
    enum class Redraw { Nothing, Part, All };
    struct Damage {
        Redraw redraw = Redraw::All;
        PixelRect area; // Part: the pixels to redraw, inside the target
    };

    // Starts the records of a new frame.
    void Begin() { drawing_.clear(); }
    // What node `id` draws this frame (`hash`) and the pixels it covers (empty: none on the screen).
    void Record(std::uint64_t id, std::uint64_t hash, PixelRect covered) { drawing_[id] = {hash, covered}; }
    // The damage of the frame recorded since Begin on a `width` x `height` target cleared with `clear`;
    // the records become the frame before.
    Damage Finish(int width, int height, Color clear);
    // The next frame redraws everything (the target's pixels are not the frame before's).
    void RedrawAll() { redrawAll_ = true; }

private:
    struct Drawn {
        std::uint64_t hash = 0;
        PixelRect bounds;
    };
    std::unordered_map<std::uint64_t, Drawn> drawn_, drawing_;
    bool redrawAll_ = true;
    Color drawnClear_{0, 0, 0, 0};
};
