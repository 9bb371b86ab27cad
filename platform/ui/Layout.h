#pragma once
// Resolves the layout of a tree before it is drawn or hit-tested: root canvases are sized to the screen
// through their CanvasScaler, content size fitters and layout groups set their rectangles (widths
// before heights, so wrapped text knows its width), and every object's world transform and world
// rectangle (screen points, y up) are stored in its RectTransform (resolvedWorld, resolvedWorldRect).
// Text sizes come from the measurer passed in: the renderer's (real fonts) where there is one,
// Text::Estimate() where there is none. It is used only during the call.
#include "platform/core/Math.h"

class GameObject;
class RectTransform;
class Scene;
class TextMeasurer;

namespace Layout {
void Resolve(Scene& scene, Vector2 screenSize, const TextMeasurer& measurer);
void Resolve(GameObject* root, Vector2 screenSize, const TextMeasurer& measurer);
// Runs the layout groups and fitters of a subtree now, without touching canvases (e.g. to read a
// content size right after filling a list).
void Rebuild(GameObject* root, const TextMeasurer& measurer);

// What an object asks of a layout group along an axis (0 = width, 1 = height), from its layout
// element, graphics and layout group.
float MinSize(const RectTransform& rect, int axis, const TextMeasurer& measurer);
float PreferredSize(const RectTransform& rect, int axis, const TextMeasurer& measurer);
float FlexibleSize(const RectTransform& rect, int axis, const TextMeasurer& measurer);

// The number of the last Resolve (RectTransform::resolvedFrame of objects it reached).
unsigned long long ResolveCount();
} // namespace Layout
