#pragma once
// Milliseconds since the process started (as the kernel counts it, so the
// time spent loading libraries before main is included) and since main.

class ProcessClock {
public:
    // Call first thing in main.
    static void markMain();
    // Resolution of the kernel's start time: one clock tick (10 ms).
    static double msSinceProcessStart();
    static double msSinceMain();
};
