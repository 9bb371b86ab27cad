/*
 * Collects pointers to the direct children of an element into a new vector; deeper descendants are
 * not visited.
 */
#include "frame/TransformExtension.h"

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

std::vector<GameObject*> TransformExtension::GetAllChildrenByArray(GameObject* trans) {
    std::vector<GameObject*> out;
    // A null element has no name to report, so it returns before the log line.
    if (!trans) return out;
    if (trans->ChildCount() == 0) {
        Log::Error(trans->name + " have not child!");
        return out;
    }
    for (int i = 0; i < trans->ChildCount(); ++i)
        out.push_back(trans->GetChild(i));
    return out;
}

std::vector<GameObject*> TransformExtension::GetAllChildrenByList(GameObject* trans) {
    return GetAllChildrenByArray(trans);
}
