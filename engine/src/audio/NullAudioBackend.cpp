/*
 * Keeps the bookkeeping of a mixer without mixing anything. Looping effects occupy slots in a
 * vector whose index is the channel number, and the channel calls check that number against it
 * before they touch a slot. Music is just a held stream, which nothing here reads.
 */
#include "audio/NullAudioBackend.h"

#include "audio/MusicStream.h"

namespace stage {

NullAudioBackend::NullAudioBackend(int sampleRate, int channels)
    : sampleRate_(sampleRate), channels_(channels) {}

// Slots are emptied but never erased, so the numbers handed out stay valid. With 0, 1 and 2
// looping, stopping 1 makes the next loop take 1 again; with none free the vector grows.
int NullAudioBackend::takeLoopSlot(std::shared_ptr<const PcmBuffer> pcm) {
    for (size_t i = 0; i < loops_.size(); ++i) {
        if (!loops_[i].active) {
            loops_[i] = Loop{true, false, pcm};
            return int(i);
        }
    }
    loops_.push_back(Loop{true, false, pcm});
    return int(loops_.size() - 1);
}

int NullAudioBackend::playEffect(const std::shared_ptr<const PcmBuffer>& pcm, bool loop) {
    if (!pcm || !loop) return -1;
    return takeLoopSlot(pcm);
}

int NullAudioBackend::playEffect(const std::shared_ptr<DecodedSound>& decoding, bool loop) {
    if (!decoding || !loop) return -1;
    // No PCM exists yet, so the slot holds null and matches no real buffer in isPlaying() or
    // release().
    return takeLoopSlot(nullptr);
}

void NullAudioBackend::stopChannel(int channel) {
    if (channel >= 0 && size_t(channel) < loops_.size()) loops_[channel] = Loop{};
}

void NullAudioBackend::pauseChannel(int channel) {
    if (isChannelActive(channel)) loops_[channel].paused = true;
}

void NullAudioBackend::resumeChannel(int channel) {
    if (isChannelActive(channel)) loops_[channel].paused = false;
}

bool NullAudioBackend::isChannelActive(int channel) const {
    return channel >= 0 && size_t(channel) < loops_.size() && loops_[channel].active;
}

bool NullAudioBackend::isChannelPaused(int channel) const {
    return isChannelActive(channel) && loops_[channel].paused;
}

bool NullAudioBackend::isPlaying(const PcmBuffer* pcm) const {
    for (const Loop& loop : loops_) {
        if (loop.active && loop.pcm.get() == pcm) return true;
    }
    return false;
}

void NullAudioBackend::release(const PcmBuffer* pcm) {
    for (Loop& loop : loops_) {
        if (loop.active && loop.pcm.get() == pcm) loop = Loop{};
    }
}

void NullAudioBackend::startMusic(const std::shared_ptr<MusicStream>& stream) { music_ = stream; }

void NullAudioBackend::stopMusic() { music_.reset(); }

// Pausing changes nothing here: a paused track still counts as active.
bool NullAudioBackend::isMusicActive() const { return music_ && !music_->failed(); }
void NullAudioBackend::pauseMusic() {}
void NullAudioBackend::resumeMusic() {}

}  // namespace stage
