// The browser build has no threads (a plain static file server cannot give
// a page shared memory), so the pool's jobs run on the game's thread: one job
// per turn of the browser's event loop, between frames, and at once when a
// frame waits for its result.
#include "render/ImageDecodePool.h"

#include <emscripten/emscripten.h>

#include <chrono>

namespace stage {

namespace {

// One turn of the event loop is asked for at a time.
bool turnAsked = false;

// Runs the next job, if any.
void runOne(void* pool) {
    turnAsked = false;
    static_cast<ImageDecodePool*>(pool)->hold(false);
}

void askTurn(ImageDecodePool* pool) {
    if (turnAsked) return;
    turnAsked = true;
    emscripten_async_call(runOne, pool, 0);
}

}  // namespace

ImageDecodePool& ImageDecodePool::instance() {
    static ImageDecodePool* pool = new ImageDecodePool(0);
    return *pool;
}

ImageDecodePool::ImageDecodePool(unsigned) {}

ImageDecodePool::~ImageDecodePool() = default;

ImageDecodePool::Result ImageDecodePool::decode(const std::string& path, std::shared_ptr<std::atomic<bool>> calledOff) {
    auto job = std::make_shared<Job>();
    job->path = path;
    job->calledOff = std::move(calledOff);
    Result result(job->promise.get_future().share(), job);
    jobs_.push_back(job);
    if (!held_) askTurn(this);
    return result;
}

// hold(false) is also the slice: it runs one job and, while more are queued,
// asks for another turn.
void ImageDecodePool::hold(bool held) {
    held_ = held;
    if (held_ || jobs_.empty()) return;
    std::shared_ptr<Job> job = std::move(jobs_.front());
    jobs_.pop_front();
    job->run();
    if (!jobs_.empty()) askTurn(this);
}

// Every job runs on the game's thread already; a frame that waits runs it.
void ImageDecodePool::hurry(const Result&) {}

std::shared_ptr<ImageDecodePool::Decoded> ImageDecodePool::wait(const Result& result) {
    held_ = false;
    // The jobs ahead of it were asked for first; a frame waiting for one
    // picture takes them along in order.
    while (result.wait_for(std::chrono::seconds(0)) != std::future_status::ready && !jobs_.empty()) {
        std::shared_ptr<Job> job = std::move(jobs_.front());
        jobs_.pop_front();
        job->run();
    }
    return result.get();
}

}  // namespace stage
