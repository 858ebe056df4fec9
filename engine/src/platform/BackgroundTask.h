#pragma once
// Work that need not hold up the game's thread, such as encoding and writing
// a picture. On the desktop it runs on a thread of its own; the browser build
// has no threads, so there it runs at once and its result is ready on return.
// Callers poll or wait on the future either way.

#include <functional>
#include <future>

namespace stage {

class BackgroundTask {
public:
    static std::shared_future<bool> run(std::function<bool()> job);
};

}  // namespace stage
