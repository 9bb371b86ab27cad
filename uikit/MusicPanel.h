#pragma once
// The background music and the click sound, with the persisted music switch "IsMusic" (default on).
// Every press of the primary pointer plays the click sound while the stored switch is on. The music
// starts with the scene when its source plays on awake and the switch is on.
#include "platform/scene/Behaviour.h"

#include <map>
#include <memory>
#include <string>

class AudioSource;

class MusicPanel : public Behaviour {
public:
    // Never set by the scene object itself; code that wants one assigns it.
    static inline MusicPanel* _instance = nullptr;
    static MusicPanel* Instance() { return _instance; }

    // Resource files of the two sounds and whether the music starts with the scene.
    std::string musicClip = "Audio/bgm.wav";
    std::string clickClip = "Audio/click.wav";
    bool playOnAwake = true;

    std::string MusicName;
    std::unique_ptr<AudioSource> DressMusic;
    std::map<std::string, std::unique_ptr<AudioSource>> audioClipDic;

    MusicPanel();
    MusicPanel(const MusicPanel& o);
    ~MusicPanel() override;
    ZD_COMPONENT_CLONE(MusicPanel)

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    bool IsMusic();
    void SetIsMusic(bool value);

    void PlayMusic();
    void StopMusic();
    void StopAllMusic();
    void PauseMusic(const std::string& name);
    void PlayClickSound();

    // How many click sounds were started (the sound itself may be silent without a device).
    int ClickCount() const { return clicks_; }

private:
    bool isMusic = true;
    int clicks_ = 0;
};
