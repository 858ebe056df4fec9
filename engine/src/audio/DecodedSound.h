#pragma once
// The outcome of one background decode of a sound, shared by the worker
// that decodes it, the engine and the mixer, which starts a sound played
// before its decode was done in the first buffer after the decode.

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

namespace stage {

class PcmBuffer;

class DecodedSound {
public:
    explicit DecodedSound(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    bool done() const;
    // Done and nothing came of it.
    bool failed() const;
    // Blocks until done; the PCM, or null when the decode failed.
    std::shared_ptr<const PcmBuffer> wait() const;
    // The PCM once done (null while running or after a failure).
    std::shared_ptr<const PcmBuffer> pcm() const;

    void finish(std::shared_ptr<const PcmBuffer> pcm);

private:
    std::string name_;
    mutable std::mutex mutex_;
    mutable std::condition_variable doneChanged_;
    bool done_ = false;
    std::shared_ptr<const PcmBuffer> pcm_;
};

}  // namespace stage
