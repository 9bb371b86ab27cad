/*
 * Tests the animator by stepping a manual clock through a scene in ticks of 0.05 s and reading
 * back which frame the image holds. Each case builds its own Animated, so no clock or playback
 * state carries over.
 */
#include "frame/FrameTestSupport.h"
#include "platform/core/Sprite.h"
#include "platform/scene/Scene.h"
#include "platform/time/TimeTestSupport.h"
#include "platform/ui/Image.h"
#include "works/ImageEffect.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// The sandbox and the clock are declared before the scene, so they are built first and destroyed
// after it.
struct Animated {
    FrameSandbox box;
    ManualTime time;
    Scene scene;
    Image* image = nullptr;
    ImageEffect* effect = nullptr;
    std::vector<std::shared_ptr<Sprite>> frames;
    explicit Animated(int count) {
        GameObject* go = scene.CreateRoot("anim");
        image = go->AddComponent<Image>();
        effect = go->AddComponent<ImageEffect>();
        for (int i = 0; i < count; ++i) {
            frames.push_back(std::make_shared<Sprite>());
            frames.back()->name = "f" + std::to_string(i);
        }
        effect->sprite_frames = frames;
        scene.Update(); // Start
    }
    void Run(double seconds) {
        // Rounded, because a quotient such as 0.35 / 0.05 can fall just below 7 and a plain cast
        // would then lose a tick.
        for (int i = 0, n = static_cast<int>(std::lround(seconds / 0.05)); i < n; ++i) {
            time.Step(0.05);
            scene.Update();
        }
    }
    int Shown() const {
        for (std::size_t i = 0; i < frames.size(); ++i)
            if (image->sprite == frames[i]) return static_cast<int>(i);
        // The image holds none of the frames, as before the first one is shown.
        return -1;
    }
};
} // namespace

TEST(ImageEffectTest, LoopsWrapAndASinglePlayStopsOnItsLastFrame) {
    Animated a(3);
    a.effect->play_loop();
    a.Run(0.35); // 0.35 - 3 x 0.1 = 0.05: the first frame again
    EXPECT_TRUE(a.effect->is_playing);
    EXPECT_EQ(a.Shown(), 0);
    EXPECT_NEAR(a.effect->played_time, 0.05, 1e-4);
    a.Run(0.15);
    EXPECT_EQ(a.Shown(), 2);

    // Restarts the clock at 0, so 0.25 s is index 2; the following two ticks pass 0.3 s, where the
    // index becomes 3 and the play ends.
    a.effect->play_once();
    a.Run(0.25);
    EXPECT_EQ(a.Shown(), 2);
    a.Run(0.1); // the index reaches the frame count: stop, keeping the last frame shown
    EXPECT_FALSE(a.effect->is_playing);
    EXPECT_EQ(a.effect->played_time, 0);
    EXPECT_EQ(a.Shown(), 2);
    a.effect->stop_anim();
    EXPECT_FALSE(a.effect->is_playing);
}

TEST(ImageEffectTest, OneFrameNeverPlaysAndADurationOfZeroOrLessIsRefused) {
    Animated one(1);
    one.effect->play_loop();
    EXPECT_FALSE(one.effect->is_playing);

    for (float bad : {0.0f, -0.1f, std::nanf("")}) {
        Animated a(3);
        a.effect->duration = bad;
        a.effect->play_loop();
        EXPECT_FALSE(a.effect->is_playing) << bad;
        EXPECT_TRUE(a.box.Logged("cannot be played")) << bad;
        // Set to zero while playing: the animation stops where it is instead of dividing by it.
        a.effect->duration = 0.1f;
        a.effect->play_loop();
        // 0.15 s is index 1, the frame that must still be shown after the duration goes bad.
        a.Run(0.15);
        a.effect->duration = bad;
        a.Run(0.1);
        EXPECT_FALSE(a.effect->is_playing) << bad;
        EXPECT_EQ(a.Shown(), 1) << bad;
    }
}
