#pragma once
// Frame times of a run: how long each frame spent updating (input, scene
// switch, scheduler and actions) and drawing (building and rasterising the
// frame), in milliseconds, what it drew (draw calls, pixels filled with
// blending on), which scene it showed, and when the first frame was on screen.
//
// A frame's time runs from its start to the end of its glFinish (and of the
// heap trim after a scene switch), by the wall clock: time the main thread
// spent off its core counts, as the player waits for it all the same.
//
// A scene change is the frames that cost it: the frame that asked for the
// next scene (the next screen is built there), every frame of the fade or
// other transition that brings it in, and the first frames of the new scene
// (switch, first draw, first uploads). The first scene's first frames count
// as a change from nothing. The report names each change by its scenes and
// gives its worst update and worst frame; steady frames (all the others) are
// summarised per scene, those longer than a frame at 60 Hz are counted and
// the slowest listed (a save, a snapshot).

#include <cstddef>
#include <string>
#include <vector>

class FrameStats {
public:
    struct Summary {
        double mean = 0, median = 0, p95 = 0, max = 0;
    };

    // Where a frame's time went (milliseconds). The draw is the submit (the
    // scene visited and batched, lazy uploads included), the warm-ahead
    // uploads, and the wait for GL to finish rasterising. Uploads and
    // decodes may fall in the update (a scene built) or the submit (a
    // texture first drawn). The main thread's own CPU time over update +
    // submit + warm shows how long it was off its core (preempted, or
    // blocked on a lock); the process's CPU time over the whole frame counts
    // the renderer's threads and the decode workers too.
    struct Parts {
        double hostMs = 0;       // host callbacks and script, before the game's frame (not in update)
        double warmMs = 0;       // warm-ahead pictures made textures and uploaded
        int warmCount = 0;
        double uploadMs = 0;     // every texture upload, warm ones included
        int uploadCount = 0;
        double decodeMs = 0;     // pictures decoded, or waited for, on the main thread
        double finishMs = 0;     // glFinish
        double trimMs = 0;       // heap pages handed back after a scene switch
        double mainCpuMs = 0;    // main thread's CPU time in update + submit + warm
        double processCpuMs = 0;  // all threads' CPU time in the whole frame
        double frameCpuMs = -1;   // main thread's CPU time in the whole frame (below 0: not measured)
    };

    struct Frame {
        double updateMs = 0;
        double drawMs = 0;
        // From the frame's start to the end of its glFinish and trim; below
        // 0 when not measured, and then update + draw stands for it.
        double frameMs = -1;
        int drawCalls = 0;
        double blendedPixels = 0;
        double opaquePixels = 0;
        bool cleared = true;   // false when the first draw wrote every pixel in the clear's place
        double residentMB = 0;  // resident memory after the frame
        double fileMB = 0;      // of which file-backed (library code)
        double textureMB = 0;   // the texture cache's pictures
        std::string scene;     // the scene drawn
        bool leaving = false;  // a next scene was set during this frame
        bool transition = false;  // the scene drawn is a transition between two others
        Parts parts;
    };

    // Frames of a new scene counted as part of its change.
    static constexpr size_t kSettleFrames = 3;
    // Steady frames longer than this (one frame at 60 Hz) are counted;
    static constexpr double kSlowFrameMs = 1000.0 / 60.0;
    // this many of them are listed, the slowest first.
    static constexpr size_t kSlowFramesListed = 10;
    // Each scene's slowest steady frames listed with their parts.
    static constexpr size_t kSlowestPerScene = 3;

    void addFrame(const Frame& frame);
    // Milliseconds from process start (and from main) to the first frame drawn.
    void setFirstFrame(double sinceProcessStartMs, double sinceMainMs);
    // Per-pixel costs of the target (from fill_floor_bench): with them each
    // scene's steady frames are set against the cost of their own fill
    // (clear, in the share of frames that were cleared, + opaque pixels ×
    // opaque rate + blended pixels × blended rate): the scene's median and
    // p95 against its median fill's floor, and beside it each frame against
    // the floor of its own fill.
    struct FillRates {
        bool given = false;
        double clearMs = 0, opaqueNsPerPixel = 0, blendedNsPerPixel = 0;
    };
    void setFillRates(const FillRates& rates) { rates_ = rates; }
    // Printed at the end of the report (texture cache, memory).
    void addExitLine(const std::string& line) { exitLines_.push_back(line); }

    size_t frames() const { return frames_.size(); }

    struct SceneChange {
        std::string from, to;  // `from` is empty for the first scene
        size_t firstFrame = 0, lastFrame = 0;
        size_t transitionFrames = 0;  // of them, the transition's own
        double worstUpdateMs = 0, worstFrameMs = 0;
        size_t worstFrame = 0;  // the frame of worstFrameMs
    };
    std::vector<SceneChange> sceneChanges() const;

    // Nearest-rank percentiles; all zero for no samples.
    static Summary summarize(std::vector<double> samples);
    // The report printed by --stats.
    std::string report(int frameWidth, int frameHeight) const;

private:
    // Indices of the frames that belong to no scene change.
    std::vector<bool> steadyFrames() const;

    struct Stored {
        double updateMs, drawMs, frameMs;
        int drawCalls;
        double blendedPixels, opaquePixels;
        bool cleared;
        double residentMB, fileMB, textureMB;
        size_t scene;  // index into sceneNames_
        bool leaving, transition;
        Parts parts;
    };
    // A frame's whole time (see Frame::frameMs).
    double total(size_t i) const;
    // What a frame's own fill costs at the given rates (clear when it was cleared).
    double floorOf(const Stored& f) const;
    // One line naming the parts of frame `i`.
    std::string partsOf(size_t i) const;
    std::vector<Stored> frames_;
    std::vector<std::string> sceneNames_;
    std::vector<std::string> exitLines_;
    FillRates rates_;
    double firstFrameMs_ = -1;
    double firstFrameSinceMainMs_ = -1;
};
