#pragma once
// How far the resident memory of this process rose while a piece of code
// ran: the kernel's high-water mark (VmHWM) is reset to the current resident
// size through /proc/self/clear_refs, the code runs, and the new mark less
// the resident size before is the answer. It counts pages really touched,
// so it holds in the sanitizer build as in the plain one.

#include <functional>

namespace stage::testing {

class PeakMemory {
public:
    // Bytes the peak rose by while `body` ran; -1 when the kernel does not
    // let the mark be reset (the caller then skips its check).
    static long long growthDuring(const std::function<void()>& body);
};

}  // namespace stage::testing
