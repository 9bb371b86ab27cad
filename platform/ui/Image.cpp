#include "platform/ui/Image.h"

#include "platform/scene/GameObject.h"

void Image::SetNativeSize() {
    if (!sprite) return;
    auto& rt = transform();
    rt.anchorMax = rt.anchorMin;
    rt.sizeDelta = sprite->size;
}
