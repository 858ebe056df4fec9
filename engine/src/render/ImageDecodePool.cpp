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
    for (unsigned i = 0; i < workers; ++i) workers_.emplace_back([this] { work(); });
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
    auto promise = std::make_shared<std::promise<std::shared_ptr<Decoded>>>();
    Result result = promise->get_future().share();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back([promise, path, calledOff] {
            auto decoded = std::make_shared<Decoded>();
            if (calledOff && calledOff->load()) {
                promise->set_value(decoded);
                return;
            }
            decoded->ok = decoded->image.initWithFile(path);
            if (decoded->ok) decoded->image.premultiplyAlpha();
            promise->set_value(decoded);
        });
    }
    wake_.notify_one();
    return result;
}

void ImageDecodePool::hold(bool held) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        held_ = held;
    }
    wake_.notify_all();
}

std::shared_ptr<ImageDecodePool::Decoded> ImageDecodePool::wait(const Result& result) {
    if (result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) hold(false);
    return result.get();
}

void ImageDecodePool::work() {
    BackgroundPriority::apply();
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || (!held_ && !jobs_.empty()); });
            if (jobs_.empty()) return;  // stopping, nothing left
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}

}  // namespace stage
