#pragma once
// The direct children of an element, in order.
#include <vector>

class GameObject;

namespace TransformExtension {
// Empty, with an error naming the element, when it has no children.
std::vector<GameObject*> GetAllChildrenByArray(GameObject* trans);
std::vector<GameObject*> GetAllChildrenByList(GameObject* trans);
} // namespace TransformExtension
