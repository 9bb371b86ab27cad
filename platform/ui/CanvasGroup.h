#pragma once
// Settings for a whole subtree: its opacity, whether its selectables take input and whether its
// graphics catch raycasts. Nested groups combine (alpha multiplies, the flags must all be on) unless a
// group ignores its parents.
#include "platform/scene/Behaviour.h"

class GameObject;

class CanvasGroup : public Behaviour {
public:
    ZD_COMPONENT_CLONE(CanvasGroup)

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The combined values for an object, from the enabled groups on it and above it.
    static float GroupAlpha(const GameObject* object);
    static bool GroupAllowsInteraction(const GameObject* object);
    static bool GroupBlocksRaycasts(const GameObject* object);
};
