#pragma once
// What the main thread spent, since it was last taken, on work that a frame
// may or may not have to do: uploading textures to GL, waiting for or doing a
// picture decode, and the warm-ahead uploads of the next screen's pictures.
// The engine adds to it where that work happens; a frame report takes it once
// a frame. Main thread only; costs nothing worth speaking of when nobody
// takes it (two clock reads around work that costs far more).

#include <chrono>

namespace stage {

class FrameCosts {
public:
    enum Kind { kUpload, kDecode, kWarm, kKinds };

    struct Totals {
        double ms[kKinds] = {};
        int count[kKinds] = {};
    };

    static void add(Kind kind, double ms) {
        totals_.ms[kind] += ms;
        ++totals_.count[kind];
    }
    // What was added since the last take, and starts again from nothing.
    static Totals take() {
        Totals t = totals_;
        totals_ = Totals();
        return t;
    }

    // Adds the time from its making to its end to `kind`.
    class Timer {
    public:
        explicit Timer(Kind kind) : kind_(kind), start_(std::chrono::steady_clock::now()) {}
        ~Timer() {
            add(kind_, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count());
        }
        Timer(const Timer&) = delete;
        Timer& operator=(const Timer&) = delete;

    private:
        Kind kind_;
        std::chrono::steady_clock::time_point start_;
    };

private:
    static Totals totals_;
};

}  // namespace stage
