#include "render/ImageDecodePool.h"

#include <algorithm>
#include <chrono>

#include "platform/BackgroundPriority.h"

namespace stage {

ImageDecodePool& ImageDecodePool::instance() {
    // Never destroyed: its workers may still be waiting when the process ends.
    static ImageDecodePool* pool = new ImageDecodePool(std::max(1u, std::min(2u, std::thread::hardware_concurrency())));
    return *pool;
}

ImageDecodePool::ImageDecodePool(unsigned workers) {
    for (unsigned i = 0; i < workers; ++i) workers_.emplace_back([this] { work(true); });
    workers_.emplace_back([this] { work(false); });
}

ImageDecodePool::~ImageDecodePool() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : workers_) t.join();
}

ImageDecodePool::Result ImageDecodePool::decode(const std::string& path, std::shared_ptr<std::atomic<bool>> calledOff) {
    auto job = std::make_shared<Job>();
    job->path = path;
    job->calledOff = std::move(calledOff);
    Result result(job->promise.get_future().share(), job);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(job);
    }
    wake_.notify_all();
    return result;
}

void ImageDecodePool::hold(bool held) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        held_ = held;
    }
    wake_.notify_all();
}

void ImageDecodePool::hurry(const Result& result) {
    const std::shared_ptr<Job>& job = result.job();
    if (!job || job->answered.load()) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (std::find(hurried_.begin(), hurried_.end(), job) != hurried_.end()) return;
        hurried_.push_back(job);
    }
    wake_.notify_all();
}

std::shared_ptr<ImageDecodePool::Decoded> ImageDecodePool::wait(const Result& result) {
    if (result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        hold(false);
        hurry(result);
    }
    return result.get();
}

void ImageDecodePool::work(bool idle) {
    // The idle workers decode ahead of need; the other one what a frame is
    // about to wait for, at the priority of the thread that waits.
    if (idle) BackgroundPriority::apply();
    std::deque<std::shared_ptr<Job>>& queue = idle ? jobs_ : hurried_;
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || (!held_ && !queue.empty()); });
            if (queue.empty()) return;  // stopping, nothing left
            job = std::move(queue.front());
            queue.pop_front();
        }
        if (job->answered.load()) continue;
        // An idle worker leaves a job the hurried worker has begun. The
        // hurried worker runs its job even when an idle worker has begun it
        // (that one may get no core while the renderer's threads run): the
        // first to finish answers.
        const bool begun = job->taken.exchange(true);
        if (idle && begun) continue;
        job->run();
    }
}

}  // namespace stage
