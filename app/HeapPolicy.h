#pragma once
// How the desktop program's allocator hands memory back. A phone's allocator
// returns a large freed block (a decoded picture, a texture's storage in the
// software GL driver, a decoded sound) to the system at once. glibc's raises
// its mmap threshold to the size of each large block freed, so after the
// first scene change every later picture and texture comes from the main
// heap, and the heap stays at its highest mark for the rest of the run
// (about 20 MB of a demo's peak). Fixing the threshold keeps large blocks
// in mappings of their own that are unmapped when freed.

class HeapPolicy {
public:
    // Call first thing in main, before any thread starts.
    static void apply();
    // Call once a scene switch has let go of the scene before and its
    // pictures: the pages freed inside the heaps (the main one and each
    // thread's) go back to the system, as a phone's allocator would do.
    // About a millisecond.
    static void afterSceneSwitch();
    // Blocks at least this large get a mapping of their own: 128 KiB, glibc's
    // own starting threshold (a 64 x 64 RGBA picture is 16 KiB; a 320 x 480
    // frame is 600 KiB).
    static constexpr int kOwnMappingBytes = 128 * 1024;
};
