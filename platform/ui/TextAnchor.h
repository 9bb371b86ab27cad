#pragma once
// Where content sits in a rectangle: a 3 x 3 grid, rows top to bottom. Used by texts and layout groups.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// 0, 0.5 or 1: the horizontal share (left to right) and the vertical share (top to bottom) of the anchor.
inline float AnchorColumn(TextAnchor a) {
    return static_cast<int>(a) % 3 * 0.5f;
}
inline float AnchorRow(TextAnchor a) {
    return static_cast<int>(a) / 3 * 0.5f;
}
