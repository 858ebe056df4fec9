#pragma once
// Runs a piece of code in a child process whose address space may grow only
// a little beyond what the test program already uses, so that a loader which
// allocates far more than its input warrants fails there instead of passing
// unnoticed. The address sanitizer reserves terabytes of shadow memory, so
// under it the limit cannot be set: the code then runs unlimited in the child.

#include <cstddef>
#include <functional>

namespace stage::testing {

class MemoryLimit {
public:
    // True when the sanitizer build cannot hold the limit (the check then
    // only shows that the code works).
    static bool unavailable();
    // Forks; the child limits its address space to its current size plus
    // `headroomBytes`, runs `body` and exits with 0 when body returned true.
    // True when the child did so. An allocation over the limit fails in the
    // child (std::bad_alloc or a null malloc), which counts as false.
    static bool runWithin(size_t headroomBytes, const std::function<bool()>& body);
};

}  // namespace stage::testing
