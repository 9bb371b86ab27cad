#include "frame/FramePointer.h"

#include "frame/SingletonRegistry.h"
#include "platform/time/Clock.h"

#include <cstdint>

namespace {
// The frame of the last press; -1: none yet. A new host counts frames from 0 again, so tests forget
// the press with the rest of the process's state.
std::int64_t downFrame = -1;
const bool kEnrolled = SingletonRegistry::Enrol([] {
    downFrame = -1;
    return false;
});
} // namespace

void FramePointer::MarkDown() {
    downFrame = Time::frameCount();
}

bool FramePointer::WentDownThisFrame() {
    return downFrame == Time::frameCount();
}
