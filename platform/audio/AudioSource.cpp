/*
 * Plays music through the mixer's single music stream and effects through its channels.
 * g_musicOwner is the source that holds the stream: Play stops the previous owner first, and the
 * mixer's music is touched only on behalf of the owner. Each source also keeps its own flags, so
 * pausing or changing volume while the device opens takes effect once StartStream hands the clip
 * over.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"

#include <SDL_mixer.h>
#include <algorithm>

namespace {
// The source whose clip is the music stream.
AudioSource* g_musicOwner = nullptr;

// Adding 0.5 rounds to the nearest step instead of down: 0.7 * 128 = 89.6 becomes 90.
int MixerVolume(float v) {
    return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}
} // namespace

AudioSource::~AudioSource() {
    // Gives up the stream so that g_musicOwner never points to a destroyed source.
    if (g_musicOwner == this) Stop();
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyMusicVolume();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyMusicVolume();
}

void AudioSource::ApplyMusicVolume() const {
    if (g_musicOwner == this && AudioSystem::Available()) Mix_VolumeMusic(mute_ ? 0 : MixerVolume(volume_));
}

void AudioSource::Play() {
    if (g_musicOwner && g_musicOwner != this) g_musicOwner->Stop();
    Stop();
    if (!clip) return;
    g_musicOwner = this;
    streaming_ = clip;
    playing_ = true;
    paused_ = false;
    if (AudioSystem::Available()) {
        StartStream();
    } else {
        AudioSystem::StartOpening();
        // The callback is static and looks the owner up when it runs, so a source destroyed while
        // waiting is not touched. If several calls are queued, streamStarted_ lets only the first
        // start the music.
        AudioSystem::WhenOpen(&AudioSource::StartWaitingMusic);
    }
}

void AudioSource::StartStream() {
    // Set even if the clip fails to decode, so the source counts as handed over and isPlaying
    // relies on its flags.
    streamStarted_ = true;
    Mix_Music* music = streaming_ ? streaming_->Music() : nullptr;
    if (!music) return;
    ApplyMusicVolume();
    Mix_PlayMusic(music, loop ? -1 : 0);
    if (paused_) Mix_PauseMusic();
}

void AudioSource::StartWaitingMusic() {
    if (g_musicOwner && g_musicOwner->playing_ && !g_musicOwner->streamStarted_) g_musicOwner->StartStream();
}

void AudioSource::Stop() {
    if (g_musicOwner == this) {
        if (streamStarted_ && AudioSystem::Available()) Mix_HaltMusic();
        g_musicOwner = nullptr;
    }
    playing_ = false;
    paused_ = false;
    streamStarted_ = false;
    // Released only after the halt, since the stream reads from the clip's bytes.
    streaming_.reset();
}

void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    if (g_musicOwner == this && streamStarted_ && AudioSystem::Available()) Mix_PauseMusic();
}

void AudioSource::UnPause() {
    if (!playing_ || !paused_) return;
    paused_ = false;
    if (g_musicOwner == this && streamStarted_ && AudioSystem::Available()) Mix_ResumeMusic();
}

bool AudioSource::isPlaying() const {
    if (!playing_ || paused_ || g_musicOwner != this) return false;
    // With a device and a decodable stream, the mixer knows when a clip that does not loop has ended.
    if (streamStarted_ && AudioSystem::Available() && streaming_ && streaming_->Music())
        return Mix_PlayingMusic() != 0;
    return true;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale) {
    if (!shot || mute_) return;
    Mix_Chunk* chunk = shot->Chunk();
    if (!chunk) return;
    int channel = Mix_PlayChannel(-1, chunk, 0);
    // The volume belongs to the channel, not the sound, so it is set for each shot.
    if (channel >= 0) Mix_Volume(channel, MixerVolume(volume_ * volumeScale));
}
