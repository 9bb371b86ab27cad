#pragma once
// Whether the primary pointer went down in the current frame. The launcher records each press from the
// event system; the double-tap check and the click sound read it.
class FramePointer {
public:
    // Records a press of the primary pointer in the current frame.
    static void MarkDown();
    static bool WentDownThisFrame();
};
