/*
 * Plays a sprite list by turning accumulated game time into a frame index. Every start goes
 * through Play, which refuses unusable settings and resets the clock; Update then advances it and
 * checks the duration again, since that field is public and can change during play.
 */
#include "works/ImageEffect.h"

#include "platform/core/Log.h"
#include "platform/resources/TemplateRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Clock.h"
#include "platform/ui/Image.h"

#include <cmath>

void ImageEffect::Register() {
    TemplateRegistry::RegisterComponent<ImageEffect>("ImageEffect",
                                                     {
                                                         {"sprite_frames", &ImageEffect::sprite_frames},
                                                         {"duration", &ImageEffect::duration},
                                                         {"is_loop", &ImageEffect::is_loop},
                                                         {"play_onload", &ImageEffect::play_onload},
                                                     });
}

void ImageEffect::RemapReferences(const CloneMap& map) {
    Behaviour::RemapReferences(map);
    // The image is looked up again on the clone's own object when it starts.
    img = nullptr;
}

bool ImageEffect::DurationUsable() const {
    // Infinity would pass the second test alone and hold the index at 0 for good.
    return std::isfinite(duration) && duration > 0;
}

void ImageEffect::Start() {
    img = gameObject()->GetComponent<Image>();
    if (play_onload) Play(is_loop);
}

// A refusal returns before any playback state is changed.
bool ImageEffect::Play(bool loop) {
    if (sprite_frames.size() < 2) return false;
    if (!DurationUsable()) {
        Log::Error("ImageEffect on " + gameObject()->name + ": a frame duration of " +
                   std::to_string(duration) + " s cannot be played");
        return false;
    }
    played_time = 0;
    is_playing = true;
    // The argument replaces the template's setting, so play_once ends a looping effect after one
    // pass.
    is_loop = loop;
    return true;
}

void ImageEffect::play_once() {
    Play(false);
}
void ImageEffect::play_loop() {
    Play(true);
}
void ImageEffect::stop_anim() {
    is_playing = false;
}

void ImageEffect::Update() {
    if (!is_playing) return;
    if (!DurationUsable()) {
        Log::Error("ImageEffect on " + gameObject()->name + ": the frame duration became " +
                   std::to_string(duration) + " s; the animation stops");
        is_playing = false;
        return;
    }
    // An image missing at Start is looked up again, so one added later is picked up.
    if (!img) img = gameObject()->GetComponent<Image>();
    const auto count = static_cast<long long>(sprite_frames.size());
    played_time += Time::deltaTime();
    auto index = static_cast<long long>(played_time / duration);
    if (is_loop) {
        // One long step can cover several rounds: three frames of 0.1 s at 0.75 s give index 7,
        // then 4, then 1, with 0.15 s left.
        while (index >= count) {
            index -= count;
            played_time -= duration * static_cast<float>(count);
        }
    } else if (index >= count) {
        // The sprite is not touched, so the frame shown last stays.
        is_playing = false;
        played_time = 0;
        return;
    }
    if (img && index >= 0) img->sprite = sprite_frames[static_cast<std::size_t>(index)];
}
