#pragma once
// Puts the calling thread below the main thread and the renderer's threads,
// for work done ahead of need (decoding the next screen's pictures and
// sounds), so that a frame being drawn is not slowed by it. A niced thread
// still holds its core for a slice when a renderer thread wakes, which
// delays a frame by milliseconds; an idle-class thread gives way at once to
// a thread that has not had more than its share of the core. (One that has,
// such as a main thread that never sleeps between frames, can still wait a
// few milliseconds behind it under a fair scheduler.) Work that is waited
// for still runs at once: the thread waiting sleeps and leaves the core to it.

namespace stage {

class BackgroundPriority {
public:
    // Call on the thread itself, before its first job. Where the idle class
    // is refused, the thread is niced instead (Linux: per thread).
    static void apply();
    static constexpr int kNice = 10;
};

}  // namespace stage
