#pragma once
// Decodes sound files ahead of their first play, one at a time and in the
// order asked, on a worker thread below the frame's threads. Each request
// is handed back through a DecodedSound; the caller collects what is done.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "audio/DecodedSound.h"

namespace stage {

class SoundDecodeQueue {
public:
    SoundDecodeQueue(int sampleRate, int channels);
    // Drops what is still queued and waits for the decode that runs.
    ~SoundDecodeQueue();
    SoundDecodeQueue(const SoundDecodeQueue&) = delete;
    SoundDecodeQueue& operator=(const SoundDecodeQueue&) = delete;

    // Queues the decode of `path`, known as `name`. A failure logs one line
    // naming the sound, from the worker.
    std::shared_ptr<DecodedSound> request(const std::string& name, const std::string& path);
    // Moves a queued decode to the front: something waits to play it, so it
    // runs whatever the allowance.
    void hurry(const std::shared_ptr<DecodedSound>& decode);
    // Decodes start only while the PCM decoded and not yet collected stays
    // under `bytes`: what the cache has room for, so that a scene change
    // does not pile up sounds that would only be dropped.
    void allow(size_t bytes);
    // The caller has taken `bytes` of decoded PCM off the queue's hands.
    void collected(size_t bytes);
    // Takes a decode that has not started out of the queue; false when it
    // runs or ran already.
    bool cancel(const std::shared_ptr<DecodedSound>& decode);

    // While held the worker starts no new decode, so that a test can play a
    // sound whose decode has not run yet.
    void hold(bool held);

private:
    struct Job {
        std::string path;
        std::shared_ptr<DecodedSound> result;
        bool urgent = false;
    };
    bool mayStart() const;
    void work();

    int sampleRate_;
    int channels_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    bool held_ = false;
    size_t allowance_ = SIZE_MAX;
    size_t outstanding_ = 0;  // bytes decoded, not collected yet
    std::thread thread_;  // started with the first request
};

}  // namespace stage
