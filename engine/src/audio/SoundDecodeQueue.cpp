/*
 * Runs sound decodes one after another on a single worker thread. A request becomes a job in a
 * deque; the worker waits until the front job may start, decodes it with the mutex released, and
 * finishes the DecodedSound the caller already holds. One mutex guards the jobs, the flags and the
 * byte counts. Decoded bytes add up until the caller reports them through collected(); without
 * those reports, jobs that are not urgent stop starting once the allowance is used up.
 */
#include "audio/SoundDecodeQueue.h"

#include <algorithm>

#include "audio/AudioDecoder.h"
#include "audio/PcmBuffer.h"
#include "platform/BackgroundPriority.h"
#include "stage/base/Log.h"

namespace stage {

namespace {

const char* const kTag = "AUDIO";

}  // namespace

SoundDecodeQueue::SoundDecodeQueue(int sampleRate, int channels) : sampleRate_(sampleRate), channels_(channels) {}

SoundDecodeQueue::~SoundDecodeQueue() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

std::shared_ptr<DecodedSound> SoundDecodeQueue::request(const std::string& name, const std::string& path) {
    auto result = std::make_shared<DecodedSound>(name);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(Job{path, result});
        // The new thread's first look at the queue waits for this lock, so it finds the job just
        // pushed.
        if (!thread_.joinable()) thread_ = std::thread([this] { work(); });
    }
    wake_.notify_one();
    return result;
}

void SoundDecodeQueue::hurry(const std::shared_ptr<DecodedSound>& decode) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& job) { return job.result == decode; });
    if (it == jobs_.end()) return;
    Job job = std::move(*it);
    job.urgent = true;
    jobs_.erase(it);
    jobs_.push_front(std::move(job));
    wake_.notify_all();
}

void SoundDecodeQueue::allow(size_t bytes) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        allowance_ = bytes;
    }
    wake_.notify_all();
}

void SoundDecodeQueue::collected(size_t bytes) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Stops at zero because size_t would wrap: 300 bytes collected with 200 outstanding leaves
        // 0, not a huge count that blocks the queue.
        outstanding_ = bytes < outstanding_ ? outstanding_ - bytes : 0;
    }
    wake_.notify_all();
}

bool SoundDecodeQueue::mayStart() const {
    // The next sound's size is not known here, so one decode may overshoot: with 90 of 100 bytes
    // outstanding a 50 byte sound still starts and makes 140. Holding stops urgent jobs too.
    return !held_ && !jobs_.empty() && (jobs_.front().urgent || outstanding_ < allowance_);
}

bool SoundDecodeQueue::cancel(const std::shared_ptr<DecodedSound>& decode) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& job) { return job.result == decode; });
    if (it == jobs_.end()) return false;
    jobs_.erase(it);
    return true;
}

void SoundDecodeQueue::hold(bool held) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        held_ = held;
    }
    wake_.notify_all();
}

void SoundDecodeQueue::work() {
    // Below the frame, as the picture decodes are.
    BackgroundPriority::apply();
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || mayStart(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        std::string error;
        std::shared_ptr<const PcmBuffer> pcm =
            AudioDecoder::decodeFile(job.path, job.result->name(), sampleRate_, channels_, &error);
        if (!pcm) STAGE_LOGE(kTag, "cannot decode sound file \"%s\": %s", job.result->name().c_str(), error.c_str());
        if (pcm) {
            // Counted before finish() hands the PCM over, so that a caller collecting it at once
            // subtracts from a total that includes it.
            std::lock_guard<std::mutex> lock(mutex_);
            outstanding_ += pcm->byteSize();
        }
        job.result->finish(std::move(pcm));
    }
}

}  // namespace stage
