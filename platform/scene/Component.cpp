/*
 * Forwards to the owning GameObject, so both accessors need an attached component.
 */
#include "platform/scene/Component.h"

Component::~Component() = default;

RectTransform& Component::transform() const {
    return gameObject_->transform();
}

const std::string& Component::name() const {
    return gameObject_->name;
}
