/*
 * Owns one looping source for the music and one for the click, both created in Awake and driven by
 * event-centre listeners. SetIsMusic does not touch the music source itself: it broadcasts an
 * event that comes back through PlayMusic or StopMusic. The switch is cached in isMusic for the
 * music, while the click reads the stored value at every press.
 */
#include "uikit/MusicPanel.h"

#include "frame/EventCenter.h"
#include "frame/EventType.h"
#include "frame/FrameEventType.h"
#include "frame/LocalDataManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace {
std::unique_ptr<AudioSource> Source(const std::string& resource, bool loop) {
    auto s = std::make_unique<AudioSource>();
    s->clip = AudioClip::LoadFromFile(Resources::Root() + "/Resources/" + resource);
    s->loop = loop;
    return s;
}
} // namespace

MusicPanel::MusicPanel() = default;
// Copies only the settings. The sources are uniquely owned, so a clone creates its own in Awake,
// and its cached switch and click count start afresh.
MusicPanel::MusicPanel(const MusicPanel& o)
    : Behaviour(o), musicClip(o.musicClip), clickClip(o.clickClip), playOnAwake(o.playOnAwake) {}
// Defined here, where AudioSource is a complete type, as destroying the unique_ptr members
// requires.
MusicPanel::~MusicPanel() = default;

void MusicPanel::Awake() {
    DressMusic = Source(musicClip, true);
    audioClipDic["ClickSound"] = Source(clickClip, false);
    EventCenter::AddListener(EventType::PlayMusic, this, &MusicPanel::PlayMusic);
    EventCenter::AddListener(EventType::StopMusic, this, &MusicPanel::StopMusic);
    EventCenter::AddListener(FrameEventType::OnMouseClickDown, this, &MusicPanel::PlayClickSound);
}

void MusicPanel::Start() {
    if (playOnAwake && IsMusic()) PlayMusic();
}

// Undoes the three registrations of Awake, which are bound to this object. _instance is cleared
// only when it points here, so another panel assigned to it stays.
void MusicPanel::OnDestroy() {
    EventCenter::RemoveListener(EventType::PlayMusic, this, &MusicPanel::PlayMusic);
    EventCenter::RemoveListener(EventType::StopMusic, this, &MusicPanel::StopMusic);
    EventCenter::RemoveListener(FrameEventType::OnMouseClickDown, this, &MusicPanel::PlayClickSound);
    if (_instance == this) _instance = nullptr;
}

bool MusicPanel::IsMusic() {
    // An empty MusicName marks the switch as not yet read; the first call loads it, with true as
    // the default, and later calls return the cached value.
    if (MusicName.empty()) {
        MusicName = "DressMusic";
        isMusic = LocalDataManager::Instance().ReadGlobleData<bool>("IsMusic", true);
    }
    return isMusic;
}

void MusicPanel::SetIsMusic(bool value) {
    // Marks the switch as known, so that IsMusic does not replace the new value with the stored
    // one.
    MusicName = "DressMusic";
    isMusic = value;
    // Sent before the save, so a listener that reads the stored switch during the broadcast still
    // sees the previous value.
    EventCenter::Broadcast(value ? EventType::PlayMusic : EventType::StopMusic);
    LocalDataManager::Instance().SaveGlobleData<bool>("IsMusic", value);
}

void MusicPanel::PlayMusic() {
    if (!DressMusic) return;
    DressMusic->Stop();
    DressMusic->Play();
}

void MusicPanel::StopMusic() {
    if (DressMusic) DressMusic->Stop();
}
void MusicPanel::StopAllMusic() {
    StopMusic();
}
// The name is ignored: whatever is passed, the one music source is paused.
void MusicPanel::PauseMusic(const std::string&) {
    if (DressMusic) DressMusic->Pause();
}

void MusicPanel::PlayClickSound() {
    if (!LocalDataManager::Instance().ReadGlobleData<bool>("IsMusic", true)) return;
    auto it = audioClipDic.find("ClickSound");
    if (it == audioClipDic.end() || !it->second) return;
    // Counts only presses that get past the switch and the source check.
    ++clicks_;
    it->second->PlayOneShot(it->second->clip);
}
