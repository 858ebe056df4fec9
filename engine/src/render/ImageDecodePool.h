#pragma once
// Worker threads that decode picture files and premultiply their pixels, so
// that the main thread only makes the texture and the GL thread uploads it.
// A job's result is picked up (and waited for, when it is not done yet)
// through its future. Jobs touch nothing but the file and their own image.

#include <atomic>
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
    using Result = std::shared_future<std::shared_ptr<Decoded>>;

    // The shared pool: two workers (one on a single-core machine).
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
    // The decoded picture, waiting for its decode when it is not done yet.
    std::shared_ptr<Decoded> wait(const Result& result);

private:
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    bool held_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace stage
