#pragma once
// The backend used when no audio device can be opened: nothing is heard, but
// the state the game can ask about stays consistent. An effect played once
// is over at once (it made no sound); a looping effect and the music count as
// active until stopped.

#include <vector>

#include "audio/AudioBackend.h"

namespace stage {

class NullAudioBackend : public AudioBackend {
public:
    NullAudioBackend(int sampleRate, int channels);

    bool hasDevice() const override { return false; }
    int sampleRate() const override { return sampleRate_; }
    int channels() const override { return channels_; }
    uint64_t framesMixed() const override { return 0; }

    int playEffect(const std::shared_ptr<const PcmBuffer>& pcm, bool loop) override;
    // Heard nowhere: a sound played once is over at once, a loop lasts
    // until stopped, whatever its decode gives.
    int playEffect(const std::shared_ptr<DecodedSound>& decoding, bool loop) override;
    void stopChannel(int channel) override;
    void pauseChannel(int channel) override;
    void resumeChannel(int channel) override;
    bool isChannelActive(int channel) const override;
    bool isChannelPaused(int channel) const override;
    void setEffectsVolume(float) override {}

    void startMusic(const std::shared_ptr<MusicStream>& stream) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicActive() const override;
    void setMusicVolume(float) override {}

    bool isPlaying(const PcmBuffer* pcm) const override;
    void release(const PcmBuffer* pcm) override;

private:
    int takeLoopSlot(std::shared_ptr<const PcmBuffer> pcm);
    struct Loop {
        bool active = false;
        bool paused = false;
        // Held, so that a freed sound's address can never read as playing.
        std::shared_ptr<const PcmBuffer> pcm;
    };
    int sampleRate_;
    int channels_;
    std::vector<Loop> loops_;  // one slot per channel number handed out
    std::shared_ptr<MusicStream> music_;  // active until stopped or its decode fails
};

}  // namespace stage
