#pragma once
// A frame-by-frame animator for the image on its object: shows `sprite_frames` one after another,
// `duration` seconds each (game time), once or looping. Fewer than two frames never play. A duration of
// zero or less (or not a number) cannot time anything: playing is refused with a log line naming the
// object, and a running animation that is given one stops where it is.
//
// Template settings: "sprite_frames" (sprite list), "duration", "is_loop", "play_onload".
#include "platform/scene/Behaviour.h"

#include <memory>
#include <vector>

class Image;
struct Sprite;

class ImageEffect : public Behaviour {
public:
    ZD_COMPONENT_CLONE(ImageEffect)

    std::vector<std::shared_ptr<Sprite>> sprite_frames;
    float duration = 0.1f;
    bool is_loop = false;
    bool play_onload = false;
    float played_time = 0;
    bool is_playing = false;
    Image* img = nullptr;

    void Start() override;
    void Update() override;
    void RemapReferences(const CloneMap& map) override;

    void play_once();
    void play_loop();
    void stop_anim();

    // Registers the component type for templates ("ImageEffect").
    static void Register();

private:
    bool Play(bool loop);
    bool DurationUsable() const;
};
