#include "platform/audio/AudioClip.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {
bool LooksLikeSound(const std::vector<std::uint8_t>& b) {
    auto at = [&](std::size_t off, const char* tag) {
        return b.size() >= off + 4 && std::memcmp(b.data() + off, tag, 4) == 0;
    };
    return (at(0, "RIFF") && at(8, "WAVE")) || at(0, "OggS");
}
} // namespace

AudioClip::AudioClip(std::vector<std::uint8_t> bytes, std::string name)
    : bytes_(std::move(bytes)), name_(std::move(name)) {}

AudioClip::~AudioClip() {
    if (music_) Mix_FreeMusic(music_);
    if (chunk_) Mix_FreeChunk(chunk_);
}

std::shared_ptr<AudioClip> AudioClip::LoadFromFile(const std::filesystem::path& path) {
    std::error_code ec;
    const auto st = std::filesystem::status(path, ec);
    if (std::filesystem::exists(st) && !std::filesystem::is_regular_file(st)) {
        Log::Error("cannot open sound " + path.string() + ": it is not a file");
        return nullptr;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("cannot open sound " + path.string());
        return nullptr;
    }
    std::vector<std::uint8_t> bytes;
    // The stream reports read errors by exception; a sound that cannot be read is no reason to stop.
    try {
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::exception& e) {
        Log::Error("cannot read sound " + path.string() + ": " + e.what());
        return nullptr;
    }
    return LoadFromMemory(std::move(bytes), path.string());
}

std::shared_ptr<AudioClip> AudioClip::LoadFromMemory(std::vector<std::uint8_t> bytes, std::string name) {
    if (!LooksLikeSound(bytes)) {
        Log::Error("sound " + name + " is neither WAV nor OGG");
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip(new AudioClip(std::move(bytes), std::move(name)));
    // The first sound loaded starts opening the device. With a device already open, open the stream
    // now so that a broken file is reported where it is loaded (otherwise at its first use); the full
    // decode waits for the first one-shot, so music never sits in memory decoded.
    AudioSystem::StartOpening();
    if (AudioSystem::Available() && !clip->Music()) return nullptr;
    return clip;
}

float AudioClip::length() const {
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (!chunk_ || !Mix_QuerySpec(&freq, &format, &channels)) return 0;
    const int bytesPerFrame = (SDL_AUDIO_BITSIZE(format) / 8) * channels;
    return bytesPerFrame && freq ? static_cast<float>(chunk_->alen) / static_cast<float>(bytesPerFrame * freq)
                                 : 0;
}

Mix_Chunk* AudioClip::Chunk() {
    if (chunk_ || chunkFailed_ || !AudioSystem::Available()) return chunk_;
    chunk_ = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size())), 1);
    if (!chunk_) {
        chunkFailed_ = true;
        Log::Error("cannot decode sound " + name_ + ": " + Mix_GetError());
    }
    return chunk_;
}

_Mix_Music* AudioClip::Music() {
    if (music_ || musicFailed_ || !AudioSystem::Available()) return music_;
    // The stream reads from bytes_, which lives as long as the clip.
    music_ = Mix_LoadMUS_RW(SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size())), 1);
    if (!music_) {
        musicFailed_ = true;
        Log::Error("cannot stream sound " + name_ + ": " + Mix_GetError());
    }
    return music_;
}
