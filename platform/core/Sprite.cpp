/*
 * Makes a sprite that covers a whole texture, or one with zero sizes when the texture is null.
 */
#include "platform/core/Sprite.h"

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture2D> texture, std::string name) {
    auto s = std::make_shared<Sprite>();
    s->name = name.empty() && texture ? texture->Name() : std::move(name);
    if (texture) {
        const auto w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
        s->textureRect = {0, 0, w, h};
        s->size = {w, h};
    }
    // Moved last, because the lines above still read it.
    s->texture = std::move(texture);
    return s;
}
