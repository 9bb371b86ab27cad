#include "platform/audio/AudioSystem.h"

#include "platform/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <string>

namespace {
enum class State { Closed, Open, Silent };
State g_state = State::Closed;
} // namespace

namespace AudioSystem {
bool Open() {
    if (g_state != State::Closed) return g_state == State::Open;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("no audio device (") + SDL_GetError() + "); the app runs without sound");
        g_state = State::Silent;
        return false;
    }
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        Log::Warning(std::string("OGG audio is not available: ") + Mix_GetError());
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        Log::Warning(std::string("cannot open the audio device (") + Mix_GetError() +
                     "); the app runs without sound");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        g_state = State::Silent;
        return false;
    }
    Mix_AllocateChannels(16);
    g_state = State::Open;
    return true;
}

bool Available() {
    return Open();
}

void Close() {
    if (g_state == State::Open) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    g_state = State::Closed;
}
} // namespace AudioSystem
