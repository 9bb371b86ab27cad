#include "frame/FramePointer.h"

#include "platform/time/Clock.h"

void FramePointer::MarkDown() {
    downFrame_ = Time::frameCount();
}

bool FramePointer::WentDownThisFrame() {
    return downFrame_ == Time::frameCount();
}
