#pragma once
// Script steps that act on the app's data the way its screens do, for scripts that must work whatever
// screens are shown (the crash trials, the checks after them). Each report goes to standard output as
// one flushed line, written only after what it reports is on the disk, so a process killed at any
// moment has reported nothing that is not stored:
//   save-work              saves the avatar being edited as a new work      -> "saved work N"
//   rename-work N|last NAME names a work and writes it back                 -> "renamed work N NAME"
//   unlock-part            unlocks a locked part at random and wears it     -> "unlocked ID"
//                          ("nothing left to unlock" when every part is)
//   set-pref KEY VALUE     writes a preference                              -> "pref KEY VALUE"
//   report-data [KEY...]   "work N NAME" for each work (or "work N unreadable"), "counter N",
//                          "unlocks ID ...", "wearing CATEGORY:ID ..." (the avatar being edited),
//                          and "pref KEY VALUE" for each KEY asked for
//   check-data             fails unless every work opens under its own number, the counter is not
//                          behind the highest number, and every locked part a work wears is
//                          unlocked                                           -> "checked"
//   expect-wearing CATEGORY ID|none|any
//                          fails unless the avatar being edited wears that in the category
//   expect-works N         fails unless the works folder holds N works
//   expect-pictures N [WxH] fails unless the pictures folder holds N exported pictures, each a PNG
//                          (of that size)                                     -> "picture NAME WxH"
//   seed N                 the dress-up randomness (colours, outfits) replays from N
//   tree [PATH|/] [DEPTH]  "tree PATH" for each active object below PATH (default: every root), to
//                          DEPTH levels (default 4): for writing scripts
void RegisterAppScriptSteps();
