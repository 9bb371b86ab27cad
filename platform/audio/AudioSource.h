#pragma once
// A player in the manner of the engine's AudioSource: it plays its clip as the app's one music stream
// (loop, volume, mute, play / stop / pause / unpause) and fires sound effects over it (PlayOneShot).
// Only one source plays music at a time: starting another stops this one. Without an audio device
// every call keeps its state and nothing is heard. While the device is still being opened, music that
// is playing (or paused) starts at the device's takeover with the source's state then, and sound
// effects are dropped (they would come late). Main thread only.
#include <memory>

class AudioClip;

class AudioSource {
public:
    AudioSource() = default;
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    std::shared_ptr<AudioClip> clip;
    bool loop = false;

    // 0..1 (clamped).
    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    void SetMute(bool mute);

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // True from Play until Stop, the end of a clip that does not loop, or another source taking the
    // music over; false while paused.
    bool isPlaying() const;

    // Plays clip once on a free effect channel at volume() * volumeScale (nothing while muted).
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);

private:
    void ApplyMusicVolume() const;
    // Hands the streaming clip to the mixer (with the device open).
    void StartStream();
    // At the device's takeover: starts the music of the source that owns it, if not started yet.
    static void StartWaitingMusic();
    float volume_ = 1.0f;
    bool mute_ = false;
    bool playing_ = false;
    bool paused_ = false;
    // Whether the mixer has been given the stream (false while waiting for the device).
    bool streamStarted_ = false;
    // The clip that is streaming, kept alive while it plays even if clip is replaced.
    std::shared_ptr<AudioClip> streaming_;
};
