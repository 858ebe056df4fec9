/*
 * Forwards effect and music calls to the shared AudioEngine, fetched anew on each call, so these
 * methods keep no playback state of their own. A playing effect is addressed by the id playEffect
 * returns, while preloading and unloading go by file name. Music calls take no id.
 */
#include "VYNSound.h"

#include "stage/audio/AudioEngine.h"

using stage::AudioEngine;

unsigned int VYNSound::playEffect(const std::string& file) { return playEffect(file, false); }

// The engine's id is returned unchanged and not stored here, so a caller that wants to stop one
// looping effect must keep it.
unsigned int VYNSound::playEffect(const std::string& file, bool loop) {
    return AudioEngine::getInstance()->playEffect(file, loop);
}

void VYNSound::stopEffect(unsigned int id) { AudioEngine::getInstance()->stopEffect(id); }
bool VYNSound::checkEffectActive(unsigned int id) { return AudioEngine::getInstance()->isEffectActive(id); }
void VYNSound::pauseEffect(unsigned int id) { AudioEngine::getInstance()->pauseEffect(id); }
void VYNSound::resumeEffect(unsigned int id) { AudioEngine::getInstance()->resumeEffect(id); }
void VYNSound::stopAllEffects() { AudioEngine::getInstance()->stopAllEffects(); }
void VYNSound::pauseAllEffects() { AudioEngine::getInstance()->pauseAllEffects(); }
void VYNSound::resumeAllEffects() { AudioEngine::getInstance()->resumeAllEffects(); }

void VYNSound::preloadEffect(const std::string& file) {
    AudioEngine::getInstance()->preloadEffect(file);
}

void VYNSound::unloadEffect(const std::string& file) {
    AudioEngine::getInstance()->unloadEffect(file);
}

// Passed on as given, with no clamping here; music has its own volume call.
void VYNSound::applyEffectsVolume(float volume) {
    AudioEngine::getInstance()->setEffectsVolume(volume);
}

float VYNSound::fetchEffectsVolume() { return AudioEngine::getInstance()->getEffectsVolume(); }

void VYNSound::playMusic(const std::string& file) { playMusic(file, false); }

// Unlike playEffect this returns nothing, so later music calls cannot name a particular track.
void VYNSound::playMusic(const std::string& file, bool loop) {
    AudioEngine::getInstance()->playBackgroundMusic(file, loop);
}

// Passes false for release; a caller that wants the engine told to release the music must use the
// overload below.
void VYNSound::stopMusic() { stopMusic(false); }

void VYNSound::stopMusic(bool release) {
    AudioEngine::getInstance()->stopBackgroundMusic(release);
}

void VYNSound::pauseMusic() { AudioEngine::getInstance()->pauseBackgroundMusic(); }
void VYNSound::resumeMusic() { AudioEngine::getInstance()->resumeBackgroundMusic(); }
void VYNSound::rewindMusic() { AudioEngine::getInstance()->rewindBackgroundMusic(); }

void VYNSound::applyPreloadMusic(const std::string& file) {
    AudioEngine::getInstance()->preloadBackgroundMusic(file);
}

bool VYNSound::checkPlayMusic() { return AudioEngine::getInstance()->willPlayBackgroundMusic(); }

// Asks the engine a different question from checkPlayMusic, which forwards to
// willPlayBackgroundMusic, so the two are not interchangeable.
bool VYNSound::checkMusicPlaying() {
    return AudioEngine::getInstance()->isBackgroundMusicPlaying();
}

void VYNSound::applyMusicVolume(float volume) {
    AudioEngine::getInstance()->setBackgroundMusicVolume(volume);
}

float VYNSound::fetchMusicVolume() {
    return AudioEngine::getInstance()->getBackgroundMusicVolume();
}
