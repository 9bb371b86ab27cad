#pragma once
// Resolves the layout of a tree before it is drawn or hit-tested: root canvases are sized to the screen
// through their CanvasScaler, content size fitters and layout groups set their rectangles (widths
// before heights, so wrapped text knows its width), and every object's world transform and world
// rectangle (screen points, y up) are stored in its RectTransform (resolvedWorld, resolvedWorldRect).
#include "platform/core/Math.h"

class GameObject;
class RectTransform;
class Scene;

namespace Layout {
void Resolve(Scene& scene, Vector2 screenSize);
void Resolve(GameObject* root, Vector2 screenSize);
// Runs the layout groups and fitters of a subtree now, without touching canvases (e.g. to read a
// content size right after filling a list).
void Rebuild(GameObject* root);

// What an object asks of a layout group along an axis (0 = width, 1 = height), from its layout
// element, graphics and layout group.
float MinSize(const RectTransform& rect, int axis);
float PreferredSize(const RectTransform& rect, int axis);
float FlexibleSize(const RectTransform& rect, int axis);

// The number of the last Resolve (RectTransform::resolvedFrame of objects it reached).
unsigned long long ResolveCount();
} // namespace Layout
