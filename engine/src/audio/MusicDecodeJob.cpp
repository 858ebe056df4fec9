/*
 * Runs a decode on the job's own thread and publishes its result, null on failure, through
 * finish(), so that waiters are released either way. A hold shared by the jobs can keep an ended
 * decode from being published until it is lifted or its job is destroyed.
 */
#include "audio/MusicDecodeJob.h"

#include "audio/AudioDecoder.h"
#include "audio/PcmBuffer.h"
#include "stage/base/Log.h"

namespace stage {

namespace {

const char* const kTag = "AUDIO";

struct Hold {
    std::mutex mutex;
    std::condition_variable changed;
    bool held = false;
};

Hold& hold() {
    static Hold h;
    return h;
}

}  // namespace

MusicDecodeJob::MusicDecodeJob(std::string path, std::string name, int sampleRate, int channels)
    : result_(std::make_shared<DecodedSound>(std::move(name))) {
    // Started in the body, once the members that run() uses exist.
    thread_ = std::thread([this, path = std::move(path), sampleRate, channels] { run(path, sampleRate, channels); });
}

MusicDecodeJob::~MusicDecodeJob() {
    {
        // Set under the mutex that run() waits with; otherwise the wake-up could fall between its
        // test and its sleep, and join() would hang.
        std::lock_guard<std::mutex> lock(hold().mutex);
        abandoned_ = true;
    }
    hold().changed.notify_all();
    thread_.join();
}

void MusicDecodeJob::run(const std::string& path, int sampleRate, int channels) {
    std::string error;
    std::shared_ptr<const PcmBuffer> pcm =
        AudioDecoder::decodeFile(path, result_->name(), sampleRate, channels, &error);
    if (!pcm) STAGE_LOGE(kTag, "cannot decode sound file \"%s\": %s", result_->name().c_str(), error.c_str());
    {
        std::unique_lock<std::mutex> lock(hold().mutex);
        hold().changed.wait(lock, [this] { return !hold().held || abandoned_; });
    }
    result_->finish(std::move(pcm));
}

void MusicDecodeJob::holdAll() {
    std::lock_guard<std::mutex> lock(hold().mutex);
    hold().held = true;
}

void MusicDecodeJob::releaseAll() {
    {
        std::lock_guard<std::mutex> lock(hold().mutex);
        hold().held = false;
    }
    hold().changed.notify_all();
}

}  // namespace stage
