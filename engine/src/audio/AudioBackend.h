#pragma once
// What the audio engine needs from whatever plays its PCM: numbered effect
// channels and one music slot, each able to start, stop, pause and resume,
// and the two volumes. The SDL2_mixer backend plays on the audio device; the
// silent backend stands in when there is no device.

#include <cstdint>
#include <memory>
#include <vector>

namespace stage {

class DecodedSound;
class MusicStream;
class PcmBuffer;

class AudioBackend {
public:
    virtual ~AudioBackend();

    virtual bool hasDevice() const = 0;
    // Output format every PCM must be decoded to (signed 16-bit, interleaved).
    virtual int sampleRate() const = 0;
    virtual int channels() const = 0;
    // Sample frames mixed since the device opened.
    virtual uint64_t framesMixed() const = 0;

    // Starts the PCM on a free effect channel and returns the channel's
    // number (>= 0), or -1 when it cannot be played. The backend keeps the
    // PCM alive while it plays.
    virtual int playEffect(const std::shared_ptr<const PcmBuffer>& pcm, bool loop) = 0;
    // Starts a sound whose decode may still be running: the channel is
    // taken now, and it plays, pauses and stops as any other; the sound is
    // heard from its first frame in the first buffer mixed after the decode
    // is done, and the channel ends there if the decode failed. -1 when it
    // cannot be played.
    virtual int playEffect(const std::shared_ptr<DecodedSound>& decoding, bool loop) = 0;
    virtual void stopChannel(int channel) = 0;
    virtual void pauseChannel(int channel) = 0;
    virtual void resumeChannel(int channel) = 0;
    // Playing or paused (not finished, not stopped).
    virtual bool isChannelActive(int channel) const = 0;
    virtual bool isChannelPaused(int channel) const = 0;
    // 0..1; applies to every effect channel, playing or not.
    virtual void setEffectsVolume(float volume) = 0;

    // Starts a streamed track, replacing any other: from then on each
    // buffer takes its frames from the stream (none while it is paused). The
    // slot is active until the stream is finished (or failed) or stopped.
    virtual void startMusic(const std::shared_ptr<MusicStream>& stream) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    // Playing or paused (not finished, not stopped).
    virtual bool isMusicActive() const = 0;
    virtual void setMusicVolume(float volume) = 0;

    // True while an effect channel plays this PCM (paused counts).
    virtual bool isPlaying(const PcmBuffer* pcm) const = 0;
    // Stops whatever plays this PCM and lets go of it.
    virtual void release(const PcmBuffer* pcm) = 0;

    // Stops every sound and closes the device; framesMixed() is final after.
    virtual void close() {}

    // Holds the mixing thread between the two calls (nestable).
    virtual void lockMixer() {}
    virtual void unlockMixer() {}

    // While `sink` is set, every buffer the mixer produces is appended to it
    // (interleaved samples, exactly as handed to the device). Set and clear it
    // with the mixer held; a backend with no device mixes nothing.
    virtual void setMixSink(std::vector<int16_t>* /*sink*/) {}

    // Mixing stops once framesMixed() reaches `frame`, at the end of that
    // buffer, until the hold moves on; kNoHold lets it run freely. A backend
    // with no device mixes nothing anyway.
    static constexpr uint64_t kNoHold = UINT64_MAX;
    virtual void holdMixAt(uint64_t /*frame*/) {}
};

}  // namespace stage
