/*
 * Checks clip loading, music playback and handover between sources, and the opening and closing of
 * the audio device. The sounds are WAV data built in memory. The device is shared by the whole
 * process, so each test first puts it in a known state with Open or Close, and checks that need a
 * working device are made only where there is one. The case with no device at all runs in a
 * process of its own.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/LogCapture.h"
#include "platform/core/TempFolder.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

namespace {
// A mono 16-bit PCM WAV of a short tone.
std::vector<std::uint8_t> MakeWav(float seconds = 0.2f, int rate = 22050) {
    // The defaults give 0.2 * 22050 = 4410 frames of one 16-bit sample, so 8820 data bytes.
    const std::uint32_t frames = static_cast<std::uint32_t>(seconds * rate);
    const std::uint32_t dataBytes = frames * 2;
    std::vector<std::uint8_t> b;
    // WAV numbers are little-endian; shifting the bytes out gives that order whatever the
    // machine's own is.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        b.push_back(static_cast<std::uint8_t>(v));
        b.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
    tag("RIFF");
    // The RIFF size leaves out its own 8-byte header: 4 for the WAVE tag, 24 for the format chunk
    // and 8 for the data chunk's header make 36, plus the samples.
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    // The 16-byte format body follows: PCM, one channel, the sample rate, bytes per second, bytes
    // per frame and bits per sample. The last three must agree with the two bytes written per
    // frame.
    u32(16);
    u16(1);
    u16(1);
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate * 2));
    u16(2);
    u16(16);
    tag("data");
    u32(dataBytes);
    // The sine swings negative, so it goes through a signed type first; converting a negative
    // floating-point value straight to an unsigned one is undefined. At the default rate the step
    // of 0.06 makes a tone of about 211 Hz.
    for (std::uint32_t i = 0; i < frames; ++i)
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.06))));
    return b;
}

// Lets the main thread take the device over, as the app host's frames do.
void WaitForTakeover() {
    // Gives up after 1000 waits of 5 ms, about five seconds, so callers check afterwards whether
    // the device really opened. Returns at once if nothing is being opened.
    for (int i = 0; i < 1000 && AudioSystem::Opening(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        AudioSystem::Update();
    }
}

} // namespace

TEST(AudioClip, LoadsWavFromMemoryAndFileAndRejectsOtherData) {
    LogCapture log;
    AudioSystem::Open();
    auto clip = AudioClip::LoadFromMemory(MakeWav(0.5f), "tone");
    ASSERT_TRUE(clip);
    // A machine may have no sound device, but with the dummy driver chosen the device has to open,
    // so the decoding checks below cannot be skipped unnoticed.
    if (const char* driver = std::getenv("SDL_AUDIODRIVER"); driver && std::strcmp(driver, "dummy") == 0) {
        EXPECT_TRUE(AudioSystem::Available()) << "the dummy driver opens, so decoding is exercised";
    }
    if (AudioSystem::Available()) {
        // Decoding must come before length(), which measures the decoded sound and returns 0
        // without it.
        ASSERT_TRUE(clip->Chunk());
        EXPECT_NEAR(clip->length(), 0.5f, 0.05f);
    }

    const TempFolder folder("zd-audio");
    const auto path = folder / "clip.wav";
    auto wav = MakeWav();
    // The stream is a temporary, closed at the end of this statement, so the file is complete when
    // it is loaded.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), std::streamsize(wav.size()));
    EXPECT_TRUE(AudioClip::LoadFromFile(path));
    std::filesystem::remove(path);

    EXPECT_FALSE(AudioClip::LoadFromFile(path)) << "missing file";
    // Creating a subfolder makes clip.wav itself a folder, which works only because the file was
    // removed first.
    std::filesystem::create_directories(path / "inside");
    EXPECT_FALSE(AudioClip::LoadFromFile(path)) << "a folder where the sound belongs";
    EXPECT_TRUE(log.Contains(path.string() + ": it is not a file")) << log.All();
    EXPECT_FALSE(AudioClip::LoadFromMemory({'h', 'e', 'l', 'l', 'o'}, "text.wav"));
    auto truncated = MakeWav();
    // The first 20 bytes still hold the RIFF and WAVE tags, so the data passes the check by tags
    // and fails only when the mixer opens it. That happens at load time only with a device open.
    truncated.resize(20);
    if (AudioSystem::Available()) {
        EXPECT_FALSE(AudioClip::LoadFromMemory(truncated, "cut.wav"));
    }
    bool named = false;
    for (auto& l : log.lines)
        named |= l.find("text.wav") != std::string::npos;
    EXPECT_TRUE(named) << "the error names the clip";
}

TEST(AudioSource, PlayPauseStopAndVolume) {
    LogCapture log;
    AudioSystem::Open();
    AudioSource music;
    music.Play(); // no clip: nothing happens
    EXPECT_FALSE(music.isPlaying());
    music.clip = AudioClip::LoadFromMemory(MakeWav(), "bgm");
    // Looping keeps the 0.2 s tone from ending between the checks.
    music.loop = true;
    music.Play();
    EXPECT_TRUE(music.isPlaying());
    music.Pause();
    EXPECT_FALSE(music.isPlaying());
    music.UnPause();
    EXPECT_TRUE(music.isPlaying());
    music.SetVolume(3);
    EXPECT_EQ(music.volume(), 1.0f);
    music.SetVolume(-1);
    EXPECT_EQ(music.volume(), 0.0f);
    music.SetMute(true);
    EXPECT_TRUE(music.isPlaying()) << "muted music keeps playing";
    music.Stop();
    EXPECT_FALSE(music.isPlaying());
    music.UnPause();
    EXPECT_FALSE(music.isPlaying()) << "unpause does not restart a stopped source";
}

TEST(AudioSource, AnotherSourceTakesTheMusicOver) {
    LogCapture log;
    AudioSystem::Open();
    auto clip = AudioClip::LoadFromMemory(MakeWav(), "bgm");
    AudioSource a, b;
    a.clip = b.clip = clip;
    a.loop = b.loop = true;
    a.Play();
    b.Play();
    EXPECT_FALSE(a.isPlaying());
    EXPECT_TRUE(b.isPlaying());
    clip.reset();
    b.clip.reset();
    EXPECT_TRUE(b.isPlaying()) << "the playing clip is kept alive by the source";
    b.PlayOneShot(a.clip, 0.5f);
    {
        // Playing from c stops b, and the end of the block destroys c, which halts the stream.
        // Nothing hands the music back, so b stays stopped.
        AudioSource c;
        c.clip = a.clip;
        c.loop = true;
        c.Play();
    }
    EXPECT_FALSE(b.isPlaying());
}

TEST(AudioSystem, MusicAskedForWhileTheDeviceOpensStartsAtTheTakeoverWithItsState) {
    LogCapture log;
    // Earlier tests may have left the device open; closing it makes the load below start a new
    // opening.
    AudioSystem::Close();
    auto clip = AudioClip::LoadFromMemory(MakeWav(), "bgm"); // starts opening
    ASSERT_TRUE(clip);
    if (!AudioSystem::Opening()) GTEST_SKIP() << "this machine has no audio device";
    EXPECT_FALSE(AudioSystem::Available()) << "only the main thread's takeover makes the device usable";
    AudioSource music, effects;
    music.clip = clip;
    music.loop = true;
    music.Play();
    EXPECT_TRUE(music.isPlaying()) << "a source waiting for the device plays as far as the app can tell";
    // Neither call reaches the mixer yet. They only change the source's state, which the takeover
    // has to carry over.
    music.Pause();
    music.SetVolume(0.5f);
    effects.PlayOneShot(clip); // dropped: nothing to play it on yet
    int ran = 0;
    AudioSystem::WhenOpen([&] { ++ran; });
    WaitForTakeover();
    ASSERT_FALSE(AudioSystem::Opening());
    if (!AudioSystem::Available()) GTEST_SKIP() << "the device did not open";
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(Mix_PlayingMusic(), 1) << "the waiting music was handed to the mixer";
    EXPECT_EQ(Mix_PausedMusic(), 1) << "paused before the takeover, paused after it";
    // A volume of -1 only asks for the current one. 0.5 becomes 0.5 * 128 + 0.5 = 64.5, cut to 64,
    // which is half the maximum.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    EXPECT_FALSE(music.isPlaying());
    music.UnPause();
    EXPECT_TRUE(music.isPlaying());
    AudioSystem::WhenOpen([&] { ++ran; });
    EXPECT_EQ(ran, 2) << "with the device open, the function runs at once";
    music.Stop();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST(AudioSystem, ClosingWhileTheDeviceOpensWaitsForItAndDropsWhatWaited) {
    LogCapture log;
    AudioSystem::Close();
    AudioSystem::StartOpening();
    int ran = 0;
    AudioSystem::WhenOpen([&] { ++ran; });
    AudioSystem::Close();
    EXPECT_FALSE(AudioSystem::Opening());
    EXPECT_FALSE(AudioSystem::Available());
    // An update after the close must not run the function that was waiting.
    AudioSystem::Update();
    EXPECT_EQ(ran, 0);
    // Opening again after a close works as the first time.
    if (AudioSystem::Open()) {
        // A new opening must not bring the dropped function back either.
        AudioSystem::Update();
        EXPECT_EQ(ran, 0);
    }
}

namespace {
// Runs in a fresh process (the death test re-executes the binary), so no device was opened before.
int PlayWithoutDevice() {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    int warnings = 0;
    Log::SetSink([&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
    auto clip = AudioClip::LoadFromMemory(MakeWav(), "bgm");
    // With nothing decoded the length is unknown and reads as 0, though the clip itself loads
    // because its tags are right.
    bool ok = clip && clip->length() == 0;
    AudioSource music;
    music.clip = clip;
    music.loop = true;
    music.Play(); // while the device is being opened
    WaitForTakeover();
    // The second attempt to open must fail as well, and without another warning, as the count
    // below allows just one.
    ok = ok && !AudioSystem::Available() && !AudioSystem::Opening() && !AudioSystem::Open();
    // Without a device the answer comes from the source's flags alone, so the music counts as
    // playing until it is paused or stopped.
    ok = ok && music.isPlaying();
    music.PlayOneShot(clip);
    music.Pause();
    ok = ok && !music.isPlaying();
    music.Stop();
    ok = ok && warnings == 1; // logged once
    // The result goes back as an exit code, the one thing the parent process checks.
    return ok ? 0 : 1;
}
} // namespace

TEST(AudioSystem, WithoutADeviceEverythingStaysSilentAndWorks) {
    // The default style would fork the process as it stands, along with the device state that
    // earlier tests left.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(PlayWithoutDevice()), ::testing::ExitedWithCode(0), "");
}
