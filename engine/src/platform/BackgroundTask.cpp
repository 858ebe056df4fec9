/*
 * Starts the job on a new thread; dropping the last future waits for it.
 */
#include "platform/BackgroundTask.h"

namespace stage {

std::shared_future<bool> BackgroundTask::run(std::function<bool()> job) {
    return std::async(std::launch::async, std::move(job)).share();
}

}  // namespace stage
