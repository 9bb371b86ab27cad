#include "frame/EventType.h"
#include "frame/FrameEventType.h"
#include "frame/FrameTestSupport.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Scene.h"
#include "uikit/MusicPanel.h"

#include <gtest/gtest.h>

TEST(MusicPanelTest, TheSwitchDrivesTheMusicAndTheClickSound) {
    FrameSandbox box;
    // The build's synthesised sounds, copied into the sandbox's resources.
    const char* env = std::getenv("ZD_ASSETS_DIR");
    const std::filesystem::path assets = env ? env : ZD_DEFAULT_ASSETS_DIR;
    std::filesystem::create_directories(box.root / "Resources/Audio");
    for (const char* f : {"bgm.wav", "click.wav"})
        std::filesystem::copy_file(assets / "Resources/Audio" / f, box.root / "Resources/Audio" / f);
    LocalDataManager::Instance().init();
    Scene scene;
    auto* music = scene.CreateRoot("MusicPanel")->AddComponent<MusicPanel>();
    scene.Update(); // Start: the music plays on awake while the switch is on
    EXPECT_TRUE(music->IsMusic());
    EXPECT_TRUE(music->DressMusic->isPlaying());

    EventCenter::Broadcast(FrameEventType::OnMouseClickDown);
    EXPECT_EQ(music->ClickCount(), 1);

    music->SetIsMusic(false); // broadcasts StopMusic and saves the switch in memory
    EXPECT_FALSE(music->DressMusic->isPlaying());
    EXPECT_FALSE(LocalDataManager::Instance().ReadGlobleData<bool>("IsMusic", true));
    EventCenter::Broadcast(FrameEventType::OnMouseClickDown);
    EXPECT_EQ(music->ClickCount(), 1); // no click sound while off

    EventCenter::Broadcast(EventType::PlayMusic);
    EXPECT_TRUE(music->DressMusic->isPlaying());

    // A stored "off" keeps a new scene's music quiet.
    LocalDataManager::Instance().SaveGlobleData<bool>("IsMusic", false);
    Scene other;
    auto* quiet = other.CreateRoot("MusicPanel")->AddComponent<MusicPanel>();
    other.Update();
    EXPECT_FALSE(quiet->DressMusic->isPlaying());
}
