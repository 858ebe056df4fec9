/*
 * Hands one result from the finishing thread to its readers under one mutex: finish() stores the
 * PCM and the flag together, so a reader that sees the sound done also sees its PCM.
 */
#include "audio/DecodedSound.h"

namespace stage {

bool DecodedSound::done() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return done_;
}

bool DecodedSound::failed() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return done_ && !pcm_;
}

std::shared_ptr<const PcmBuffer> DecodedSound::wait() const {
    std::unique_lock<std::mutex> lock(mutex_);
    // Returns at once if finish() has already run.
    doneChanged_.wait(lock, [this] { return done_; });
    return pcm_;
}

std::shared_ptr<const PcmBuffer> DecodedSound::pcm() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return pcm_;
}

void DecodedSound::finish(std::shared_ptr<const PcmBuffer> pcm) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        pcm_ = std::move(pcm);
        done_ = true;
    }
    doneChanged_.notify_all();
}

}  // namespace stage
