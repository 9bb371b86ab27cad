#include "frame/Screen.h"

#include <gtest/gtest.h>

TEST(Screen, AWindowReadsAsTheDeviceOnWhichTheReferenceLayoutFits) {
    struct Case {
        Vector2 window, device;
    } cases[] = {
        {{540, 960}, {1080, 1920}},      // the default desktop window: a reference phone
        {{1080, 1920}, {1080, 1920}},    // full reference size
        {{1080, 2340}, {1080, 2340}},    // a tall phone keeps its height
        {{1536, 2048}, {1440, 1920}},    // a tablet shape fits by height
        {{1600, 900}, {3413.33f, 1920}}, // a wide window fits by height too
        {{0, 0}, {1080, 1920}},          // no window yet
    };
    for (const auto& c : cases) {
        const Vector2 got = Screen::DeviceSizeForWindow(c.window);
        EXPECT_NEAR(got.x, c.device.x, 0.5f) << c.window.x << "x" << c.window.y;
        EXPECT_NEAR(got.y, c.device.y, 0.5f) << c.window.x << "x" << c.window.y;
    }
}
