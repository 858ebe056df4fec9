#pragma once
// One call made on the audio engine. The engine keeps the latest ones, so
// that tests can check which sounds the game started (and stopped) without
// listening to the output (stage/testing/AudioEngineProbe.h reads them).

#include <string>

namespace stage {

struct AudioCall {
    enum class Kind {
        PlayEffect,
        StopEffect,
        PauseEffect,
        ResumeEffect,
        StopAllEffects,
        PauseAllEffects,
        ResumeAllEffects,
        PreloadEffect,
        UnloadEffect,
        SetEffectsVolume,
        PlayMusic,
        StopMusic,
        PauseMusic,
        ResumeMusic,
        RewindMusic,
        PreloadMusic,
        SetMusicVolume,
    };
    Kind kind;
    std::string file;    // bare file name, for the calls that take one
    bool loop = false;   // PlayEffect, PlayMusic; StopMusic: releaseData
    unsigned id = 0;     // PlayEffect (the id returned), Stop/Pause/ResumeEffect
    float volume = 0.f;  // SetEffectsVolume, SetMusicVolume (as clamped)
};

}  // namespace stage
