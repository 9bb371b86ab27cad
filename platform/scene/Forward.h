#pragma once
// Forward declarations of the scene types, so headers can name them without including them.
class Object;
class GameObject;
class Component;
class Behaviour;
class RectTransform;
class Scene;
class CloneMap;
struct PointerEventData;
template <class T> class Handle;
template <class... Args> class Event;
