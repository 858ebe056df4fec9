#pragma once
// Sound for every screen: effects and the one background-music track, over
// the engine's audio engine. It never looks at the sound setting: effects
// start whatever `sound_flag` holds, and "sound off" is the volumes being 0.

#include <string>

class VYNSound {
public:
    // Starts an effect, once unless loop is true; returns its id (never 0).
    static unsigned int playEffect(const std::string& file);
    static unsigned int playEffect(const std::string& file, bool loop);
    static void stopEffect(unsigned int id);
    // Whether the effect of that id still plays (or is paused).
    static bool checkEffectActive(unsigned int id);
    static void pauseEffect(unsigned int id);
    static void resumeEffect(unsigned int id);
    static void stopAllEffects();
    static void pauseAllEffects();
    static void resumeAllEffects();
    static void preloadEffect(const std::string& file);
    static void unloadEffect(const std::string& file);
    // 0.0 .. 1.0
    static void applyEffectsVolume(float volume);
    static float fetchEffectsVolume();

    // Starts the background music from its beginning, once unless loop is true.
    static void playMusic(const std::string& file);
    static void playMusic(const std::string& file, bool loop);
    // Stops it; with release its decoded data is dropped as well.
    static void stopMusic();
    static void stopMusic(bool release);
    static void pauseMusic();
    static void resumeMusic();
    static void rewindMusic();
    static void applyPreloadMusic(const std::string& file);
    // Whether a track is loaded and will play / is sounding now.
    static bool checkPlayMusic();
    static bool checkMusicPlaying();
    // 0.0 .. 1.0
    static void applyMusicVolume(float volume);
    static float fetchMusicVolume();
};
