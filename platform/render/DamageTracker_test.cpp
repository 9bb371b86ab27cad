/*
 * Checks the damage reported for a second frame against a known first one. Frame runs one whole
 * Begin, Record, Finish cycle on a fixed target, and the tracker passed to it carries the state
 * from one call to the next.
 */
#include "platform/render/DamageTracker.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Redraw = DamageTracker::Redraw;
using PixelRect = DamageTracker::PixelRect;

struct Record {
    std::uint64_t id, hash;
    PixelRect covered;
};

DamageTracker::Damage Frame(DamageTracker& t, const std::vector<Record>& records,
                            Color clear = Color::Black()) {
    t.Begin();
    for (const Record& r : records)
        t.Record(r.id, r.hash, r.covered);
    return t.Finish(100, 80, clear);
}

// Two frames on a 100 x 80 target: the damage of the second is where what changed was and is, with a
// pixel of slack, within the target.
TEST(DamageTracker, TheDamageIsWhereWhatChangedWasAndIs) {
    // Node 1 covers the whole target, so a change of its hash alone makes the damage everything;
    // the partial cases keep it at 11.
    const std::vector<Record> still{{1, 11, {0, 0, 100, 80}}, {2, 22, {10, 10, 20, 20}}};
    struct Case {
        const char* what;
        std::vector<Record> next;
        Color clear;
        Redraw redraw;
        PixelRect area;
    };
    // The move joins x 10..30 with 50..70, and slack makes that 9..71, a width of 62. The new node
    // at 95, 75 reaches past the target, so its far edges stop at 100 and 80, leaving 6 x 6 pixels
    // from 94, 74.
    const Case cases[] = {
        {"nothing changed", still, Color::Black(), Redraw::Nothing, {}},
        {"a node moved: both places",
         {{1, 11, {0, 0, 100, 80}}, {2, 23, {50, 10, 20, 20}}},
         Color::Black(),
         Redraw::Part,
         {9, 9, 62, 22}},
        {"a node went away: where it was",
         {{1, 11, {0, 0, 100, 80}}},
         Color::Black(),
         Redraw::Part,
         {9, 9, 22, 22}},
        {"a new node: where it is",
         {{1, 11, {0, 0, 100, 80}}, {2, 22, {10, 10, 20, 20}}, {3, 33, {95, 75, 10, 10}}},
         Color::Black(),
         Redraw::Part,
         {94, 74, 6, 6}},
        {"a change covering the target redraws it all",
         {{1, 12, {0, 0, 100, 80}}, {2, 22, {10, 10, 20, 20}}},
         Color::Black(),
         Redraw::All,
         {}},
        {"a new clear colour redraws it all", still, Color::White(), Redraw::All, {}},
        {"a change off the target draws nothing",
         {{1, 11, {0, 0, 100, 80}}, {2, 22, {10, 10, 20, 20}}, {3, 33, {200, 200, 10, 10}}},
         Color::Black(),
         Redraw::Nothing,
         {}},
    };
    for (const Case& c : cases) {
        // A fresh tracker for each case keeps the records of one case out of the next.
        DamageTracker t;
        EXPECT_EQ(Frame(t, still).redraw, Redraw::All) << "the first frame draws everything";
        const DamageTracker::Damage d = Frame(t, c.next, c.clear);
        EXPECT_EQ(d.redraw, c.redraw) << c.what;
        if (c.redraw == Redraw::Part) {
            EXPECT_EQ(d.area, c.area) << c.what;
        }
    }
}

TEST(DamageTracker, RedrawAllRedrawsTheNextFrameOnly) {
    DamageTracker t;
    const std::vector<Record> still{{1, 11, {0, 0, 10, 10}}};
    // Uses up the full redraw a new tracker starts with, so the All expected next can only come
    // from RedrawAll.
    Frame(t, still);
    t.RedrawAll();
    EXPECT_EQ(Frame(t, still).redraw, Redraw::All);
    EXPECT_EQ(Frame(t, still).redraw, Redraw::Nothing);
}

} // namespace
