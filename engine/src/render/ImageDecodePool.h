#pragma once
// Worker threads that decode picture files and premultiply their pixels, so
// that the main thread only makes the texture and the GL thread uploads it.
// A job's result is picked up (and waited for, when it is not done yet)
// through its future. Jobs touch nothing but the file and their own image.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "stage/render/Image.h"

namespace stage {

class ImageDecodePool {
public:
    struct Decoded {
        bool ok = false;
        Image image;  // premultiplied when ok
    };
    // One decode asked for. Whoever runs it first gives the result.
    struct Job {
        std::string path;
        std::shared_ptr<std::atomic<bool>> calledOff;
        std::promise<std::shared_ptr<Decoded>> promise;
        std::atomic<bool> taken{false};     // a worker has begun it
        std::atomic<bool> answered{false};  // its result is given
        // Decodes the file (unless called off) and gives the result, unless
        // another run gave it first.
        void run() {
            auto decoded = std::make_shared<Decoded>();
            if (!(calledOff && calledOff->load())) {
                decoded->ok = decoded->image.initWithFile(path);
                if (decoded->ok) decoded->image.premultiplyAlpha();
            }
            if (!answered.exchange(true)) promise.set_value(decoded);
        }
    };
    // A decode's result, picked up (or waited for) through its future.
    class Result {
    public:
        Result() = default;
        Result(std::shared_future<std::shared_ptr<Decoded>> future, std::shared_ptr<Job> job = nullptr)
            : future_(std::move(future)), job_(std::move(job)) {}
        template <typename Rep, typename Period>
        std::future_status wait_for(const std::chrono::duration<Rep, Period>& d) const {
            return future_.wait_for(d);
        }
        const std::shared_ptr<Decoded>& get() const { return future_.get(); }
        const std::shared_ptr<Job>& job() const { return job_; }

    private:
        std::shared_future<std::shared_ptr<Decoded>> future_;
        std::shared_ptr<Job> job_;  // the job, where it can still be hurried
    };

    // The shared pool: two workers in the idle class (one on a single-core
    // machine), and one at the game's own priority for the decodes a frame
    // is about to wait for.
    static ImageDecodePool& instance();

    explicit ImageDecodePool(unsigned workers);
    ~ImageDecodePool();
    ImageDecodePool(const ImageDecodePool&) = delete;
    ImageDecodePool& operator=(const ImageDecodePool&) = delete;

    // Queues the decode of the file at `path` (a full path). A job whose
    // `calledOff` is set by the time a worker takes it is not decoded: its
    // result is a failed decode.
    Result decode(const std::string& path, std::shared_ptr<std::atomic<bool>> calledOff = nullptr);
    // While held, the workers start no job (tests: a build while decodes are
    // still to come). wait() lets go of the hold first, so nothing waits on it.
    void hold(bool held);
    // Takes the decode out of the idle class: the worker at the game's own
    // priority runs it next (a decode an idle worker already runs is run
    // there too, and the first to finish gives the result). Nothing when it
    // is done.
    void hurry(const Result& result);
    // The decoded picture, waiting for its decode (hurried) when it is not
    // done yet.
    std::shared_ptr<Decoded> wait(const Result& result);

private:
    void work(bool idle);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<Job>> jobs_;
    std::deque<std::shared_ptr<Job>> hurried_;
    bool stopping_ = false;
    bool held_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace stage
