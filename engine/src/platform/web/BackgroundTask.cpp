/*
 * Runs the job on the caller's thread, then returns a ready future.
 */
#include "platform/BackgroundTask.h"

namespace stage {

std::shared_future<bool> BackgroundTask::run(std::function<bool()> job) {
    std::promise<bool> done;
    done.set_value(job());
    return done.get_future().share();
}

}  // namespace stage
