#pragma once
// One toast view: a short message that appears on the tips layer, floats 300 units up in 1.5 s and
// hides; it fades out over 0.6 s after 0.8 s. Views are pooled and reused by the toast queue.
#include "platform/scene/Object.h"
#include "platform/time/Tween.h"

#include <string>

class CanvasGroup;
class GameObject;
class Text;

class ToastTip {
public:
    // Takes the instantiated view; it starts invisible (opacity 0, scale zero).
    explicit ToastTip(GameObject* view);
    ~ToastTip();
    ToastTip(const ToastTip&) = delete;
    ToastTip& operator=(const ToastTip&) = delete;

    void Show(const std::string& message);
    bool isShow = false;

    Tween tweener;
    Tween fade;
    Handle<GameObject> transform;
    Handle<CanvasGroup> cg;
    Handle<Text> text;
};
