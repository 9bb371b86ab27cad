#pragma once
// A sound (WAV or OGG) loaded from a file or from memory. The encoded bytes are kept and decoded on
// first use, for a sound effect in full and for music as a stream, so long music costs little memory.
// Shared by the sources that play it (std::shared_ptr); main thread only.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;

class AudioClip {
public:
    // nullptr, with a logged error naming the clip, for a missing file, data that is neither WAV nor
    // OGG, or (when an audio device is already open) data that does not decode. Loading starts
    // opening the device (AudioSystem::StartOpening).
    static std::shared_ptr<AudioClip> LoadFromFile(const std::filesystem::path& path);
    static std::shared_ptr<AudioClip> LoadFromMemory(std::vector<std::uint8_t> bytes, std::string name);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    // Seconds; 0 when unknown (no audio device, or a stream whose decoder cannot tell before the
    // sound was first played as a one-shot).
    float length() const;

    // For the audio sources: the decoded sound and the music stream, nullptr until a device is open.
    Mix_Chunk* Chunk();
    _Mix_Music* Music();

private:
    AudioClip(std::vector<std::uint8_t> bytes, std::string name);
    std::vector<std::uint8_t> bytes_;
    std::string name_;
    Mix_Chunk* chunk_ = nullptr;
    _Mix_Music* music_ = nullptr;
    bool chunkFailed_ = false, musicFailed_ = false;
};
