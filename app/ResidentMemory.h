#pragma once
// The process's resident memory as the kernel counts it, split into pages
// backed by files (the code of the libraries, above all the GL driver's
// compiler) and the rest (heap, thread stacks, the driver's textures and
// compiled shaders). Zeros where /proc is not there.

class ResidentMemory {
public:
    struct Sample {
        double residentMB = 0;
        double fileMB = 0;  // file-backed and shared pages
        double anonMB() const { return residentMB - fileMB; }
    };
    // One read of /proc/self/statm: a few microseconds, cheap enough for
    // every frame.
    static Sample now();
    // The highest resident size of this process's own memory so far
    // (VmHWM in /proc/self/status), in MB; 0 where it is not there. Unlike
    // getrusage's maximum, it leaves out whatever the process that started
    // this program held before the exec.
    static double peakMB();
};
