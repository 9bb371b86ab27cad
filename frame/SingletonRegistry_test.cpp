#include "frame/CallBack.h"
#include "frame/EventCenter.h"
#include "frame/FrameEventType.h"
#include "frame/Screen.h"
#include "frame/SingleTon.h"
#include "frame/SingletonRegistry.h"

#include <gtest/gtest.h>

namespace {
struct Counter : SingleTon<Counter> {
    int value = 0;
};
// Its destructor reaches a singleton used for the first time after it: the reset must not leave that
// one behind.
struct Reaching : SingleTon<Reaching> {
    ~Reaching();
};
struct Reached : SingleTon<Reached> {
    int touches = 0;
};
Reaching::~Reaching() {
    ++Reached::Instance().touches;
}
} // namespace

TEST(SingletonRegistryTest, ResetAllEmptiesEverySingletonAndTheEnrolledSettings) {
    Counter::Instance().value = 5;
    Reaching::Instance();
    Reached::Instance().touches = 7;
    Screen::overrideSize = Vector2{10, 20};
    int heard = 0;
    EventCenter::AddListener(FrameEventType::FrameWorkInit, CallBack<>(&heard, "count", [&] { ++heard; }));

    SingletonRegistry::ResetAll();
    EXPECT_FALSE(Counter::HasInstance());
    EXPECT_FALSE(Reaching::HasInstance());
    EXPECT_FALSE(Reached::HasInstance()); // built again by ~Reaching, released by the next pass
    EXPECT_EQ(Counter::Instance().value, 0);
    EXPECT_FALSE(Screen::overrideSize.has_value());
    EXPECT_EQ(EventCenter::ListenerCount(FrameEventType::FrameWorkInit), 0u);
    SingletonRegistry::ResetAll();
}
