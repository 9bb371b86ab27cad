#include "platform/ui/RawImage.h"

#include "platform/scene/GameObject.h"

#include <cmath>

void RawImage::SetNativeSize() {
    if (!texture) return;
    auto& rt = transform();
    rt.anchorMax = rt.anchorMin;
    rt.sizeDelta = {std::round(texture->Width() * uvRect.width),
                    std::round(texture->Height() * uvRect.height)};
}
