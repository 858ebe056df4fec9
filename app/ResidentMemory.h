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
};
