/*
 * Merges the old and new bounds of every changed record into one rectangle and picks no, partial
 * or full redraw. Two changes far apart therefore also redraw what lies between them.
 */
#include "platform/render/DamageTracker.h"

#include <algorithm>

DamageTracker::Damage DamageTracker::Finish(int width, int height, Color clear) {
    bool any = false;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    auto add = [&](const PixelRect& r) {
        if (r.w <= 0 || r.h <= 0) return;
        if (!any) {
            x0 = r.x, y0 = r.y, x1 = r.x + r.w, y1 = r.y + r.h;
            any = true;
            return;
        }
        x0 = std::min(x0, r.x), y0 = std::min(y0, r.y);
        x1 = std::max(x1, r.x + r.w), y1 = std::max(y1, r.y + r.h);
    };
    for (const auto& [id, now] : drawing_) {
        auto before = drawn_.find(id);
        if (before == drawn_.end()) {
            add(now.bounds);
        } else if (before->second.hash != now.hash) {
            add(now.bounds);
            add(before->second.bounds);
        }
    }
    for (const auto& [id, before] : drawn_)
        if (!drawing_.count(id)) add(before.bounds);
    // Only after both loops, which need the two frames apart. The older records land in drawing_,
    // where Begin clears them.
    drawn_.swap(drawing_);
    const bool full = redrawAll_ || !(drawnClear_ == clear);
    redrawAll_ = false;
    drawnClear_ = clear;
    if (full) return {Redraw::All, {}};
    if (!any) return {Redraw::Nothing, {}};
    // A pixel of slack on each side, within the target.
    x0 = std::max(x0 - 1, 0), y0 = std::max(y0 - 1, 0);
    x1 = std::min(x1 + 1, width), y1 = std::min(y1 + 1, height);
    // Damage wholly off the target collapses: on a width of 100, bounds from 200 to 210 give x0 =
    // 199 and x1 = 100.
    if (x1 <= x0 || y1 <= y0) return {Redraw::Nothing, {}};
    if (x0 == 0 && y0 == 0 && x1 == width && y1 == height) return {Redraw::All, {}};
    return {Redraw::Part, {x0, y0, x1 - x0, y1 - y0}};
}
