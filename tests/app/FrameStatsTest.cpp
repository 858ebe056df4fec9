// Frame-time summaries: nearest-rank median and 95th percentile.

#include <gtest/gtest.h>

#include "FrameStats.h"

TEST(FrameStats, SummarizesByNearestRank) {
    std::vector<double> hundred;
    for (int i = 100; i >= 1; --i) hundred.push_back(i);  // unsorted on purpose
    FrameStats::Summary s = FrameStats::summarize(hundred);
    EXPECT_DOUBLE_EQ(s.mean, 50.5);
    EXPECT_DOUBLE_EQ(s.median, 50);
    EXPECT_DOUBLE_EQ(s.p95, 95);
    EXPECT_DOUBLE_EQ(s.max, 100);

    s = FrameStats::summarize({7});
    EXPECT_DOUBLE_EQ(s.median, 7);
    EXPECT_DOUBLE_EQ(s.p95, 7);

    s = FrameStats::summarize({});
    EXPECT_DOUBLE_EQ(s.max, 0);
}

namespace {
FrameStats::Frame frame(const char* scene, double updateMs, double drawMs, bool leaving = false) {
    FrameStats::Frame f;
    f.scene = scene;
    f.updateMs = updateMs;
    f.drawMs = drawMs;
    f.leaving = leaving;
    return f;
}
}  // namespace

// A change spans the frames that built the next scene and the first frames
// of the new one; its worst frame may be any of them, and steady frames of
// either scene never count.
TEST(FrameStats, SceneChangeSpansTheBuildAndTheFirstFramesOfTheNewScene) {
    FrameStats stats;
    stats.addFrame(frame("Splash", 30, 5));  // 0: first scene starts
    stats.addFrame(frame("Splash", 1, 1));
    stats.addFrame(frame("Splash", 1, 1));
    stats.addFrame(frame("Splash", 50, 1));  // 3: steady, outside any change
    stats.addFrame(frame("Splash", 2, 1, true));  // 4: builds the next scene
    stats.addFrame(frame("Menu", 8, 12));  // 5: switch and first draw
    stats.addFrame(frame("Menu", 1, 1));
    stats.addFrame(frame("Menu", 1, 1));
    stats.addFrame(frame("Menu", 40, 1));  // 8: past the settle frames
    std::vector<FrameStats::SceneChange> changes = stats.sceneChanges();
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].from, "");
    EXPECT_EQ(changes[0].to, "Splash");
    EXPECT_EQ(changes[0].firstFrame, 0u);
    EXPECT_EQ(changes[0].lastFrame, FrameStats::kSettleFrames - 1);
    EXPECT_DOUBLE_EQ(changes[0].worstFrameMs, 35);
    EXPECT_EQ(changes[1].from, "Splash");
    EXPECT_EQ(changes[1].to, "Menu");
    EXPECT_EQ(changes[1].firstFrame, 4u);
    EXPECT_EQ(changes[1].lastFrame, 4u + FrameStats::kSettleFrames);
    EXPECT_DOUBLE_EQ(changes[1].worstUpdateMs, 8);
    EXPECT_DOUBLE_EQ(changes[1].worstFrameMs, 20);

    std::string report = stats.report(320, 480);
    EXPECT_NE(report.find("stats: scene change (start) -> Splash: worst update 30.00 ms, worst frame 35.00 ms"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("stats: scene change Splash -> Menu: worst update 8.00 ms, worst frame 20.00 ms"),
              std::string::npos)
        << report;
    // Steady: Splash frame 3 alone, Menu frame 8 alone.
    EXPECT_NE(report.find("stats: steady Splash: 1 frames, frame median 51.000 ms"), std::string::npos)
        << report;
    EXPECT_NE(report.find("stats: steady Menu: 1 frames, frame median 41.000 ms"), std::string::npos)
        << report;
}

// A fade of any length is part of its change, every frame of it (a late
// frame deep in the fade is the change's, not a steady one); and a frame
// counts by the wall clock from its start to the end of its finish, so a
// frame whose thread lost its core between the draw and the finish counts
// whole.
TEST(FrameStats, EveryFrameOfAFadeBelongsToTheChangeAndFramesCountByTheWallClock) {
    FrameStats stats;
    for (int i = 0; i < 6; ++i) stats.addFrame(frame("Menu", 1, 1));
    stats.addFrame(frame("Menu", 2, 1, true));  // 6: builds the next scene
    for (int i = 0; i < 20; ++i) {
        FrameStats::Frame f = frame("Fade to Room", 1, 1);
        f.transition = true;
        if (i == 15) f.frameMs = 12.8;  // 22: 2 ms of update + draw, 10.8 ms off the core
        stats.addFrame(f);
    }
    for (int i = 0; i < 6; ++i) stats.addFrame(frame("Room", 1, 1));  // 27..32
    std::vector<FrameStats::SceneChange> changes = stats.sceneChanges();
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1].from, "Menu");
    EXPECT_EQ(changes[1].to, "Room");
    EXPECT_EQ(changes[1].firstFrame, 6u);
    EXPECT_EQ(changes[1].transitionFrames, 20u);
    EXPECT_EQ(changes[1].lastFrame, 26u + FrameStats::kSettleFrames);
    EXPECT_DOUBLE_EQ(changes[1].worstFrameMs, 12.8);
    EXPECT_EQ(changes[1].worstFrame, 22u);
    const std::string report = stats.report(320, 480);
    EXPECT_NE(report.find("stats: scene change Menu -> Room: worst update 2.00 ms, worst frame 12.80 ms (frames 6-29, "
                          "20 of them the transition's); frame 22: update 1.00 + submit 1.00 + warm 0.00 (0) + finish "
                          "0.00 + trim 0.00 + around them 10.80 ms"),
              std::string::npos)
        << report;
    EXPECT_EQ(report.find("stats: steady Fade to Room"), std::string::npos) << report;
    EXPECT_EQ(report.find("steady frames over"), std::string::npos) << report;
}

TEST(FrameStats, FillIsReportedInFramesOfTheFrameSize) {
    FrameStats stats;
    FrameStats::Frame f = frame("Menu", 1, 1);
    f.drawCalls = 7;
    f.blendedPixels = 320 * 480 * 1.5;
    f.opaquePixels = 320 * 480;
    stats.addFrame(f);
    stats.addExitLine("texture cache at exit: 3 textures, 12.0 KB");
    std::string report = stats.report(320, 480);
    EXPECT_NE(report.find("stats: draw calls per frame: median 7, p95 7, max 7"), std::string::npos) << report;
    EXPECT_NE(report.find("stats: blended fill per frame, in frames: median 1.50"), std::string::npos) << report;
    EXPECT_NE(report.find("stats: opaque fill per frame, in frames: median 1.00"), std::string::npos) << report;
    EXPECT_NE(report.find("stats: texture cache at exit: 3 textures, 12.0 KB\n"), std::string::npos) << report;
}

TEST(FrameStats, EachSceneIsSetAgainstItsOwnFillFloor) {
    FrameStats stats;
    stats.setFillRates({true, 0.2, 4.0, 5.0});
    for (int i = 0; i < 5; ++i) {
        FrameStats::Frame f = frame("Menu", 1, 1);
        f.cleared = i != 4;  // the one steady frame left uncleared drops the clear from half the floor
        f.drawCalls = 9;
        f.blendedPixels = 100000;  // 0.5 ms at 5 ns
        f.opaquePixels = 50000;    // 0.2 ms at 4 ns
        stats.addFrame(f);
    }
    std::string report = stats.report(320, 480);
    // Steady frames 3 (cleared) and 4 (not): floor 0.2 / 2 + 0.2 + 0.5 = 0.8 ms; they take 2 ms.
    EXPECT_NE(report.find("stats: steady Menu: 2 frames, frame median 2.000 ms, p95 2.000 ms, max 2.000 ms; "
                          "blended fill median 0.65 frames; opaque fill median 0.33 frames; draw calls median 9; "
                          "fill floor 0.800 ms, median 2.50 and p95 2.50 times it"),
              std::string::npos)
        << report;
}

// A scene whose fill changes (a board opened over the room) has its fuller
// frames at its p95: against the median fill's floor they look three times
// as slow, against their own fill's floor they are as fast as the rest.
TEST(FrameStats, EachFrameIsAlsoSetAgainstTheFloorOfItsOwnFill) {
    FrameStats stats;
    stats.setFillRates({true, 0, 4.0, 5.0});
    for (size_t i = 0; i < FrameStats::kSettleFrames + 20; ++i) {
        const bool board = i % 2 == 1;
        FrameStats::Frame f = frame("Room", 0, board ? 3 : 1);
        f.blendedPixels = board ? 300000 : 100000;  // 1.5 or 0.5 ms at 5 ns
        stats.addFrame(f);
    }
    std::string report = stats.report(320, 480);
    EXPECT_NE(report.find("fill floor 0.500 ms, median 2.00 and p95 6.00 times it; each frame against its own fill's "
                          "floor: median 2.00, p95 2.00 times"),
              std::string::npos)
        << report;
}

// The slowest steady frames of a scene are listed with what they spent, and
// so is the mean of those at or over its p95; a scene change names its worst
// frame's parts too.
TEST(FrameStats, SlowFramesSayWhereTheirTimeWent) {
    FrameStats stats;
    for (size_t i = 0; i < FrameStats::kSettleFrames; ++i) stats.addFrame(frame("Room", 0, 1));
    for (int i = 0; i < 19; ++i) stats.addFrame(frame("Room", 0, 1 + 0.01 * i));
    FrameStats::Frame slow = frame("Room", 0.5, 9.5);  // 22: a warmed picture uploaded beside the raster
    slow.parts.warmMs = 6;
    slow.parts.warmCount = 1;
    slow.parts.uploadMs = 6;
    slow.parts.uploadCount = 1;
    slow.parts.finishMs = 3;
    slow.parts.mainCpuMs = 6.5;  // of 7 ms on the main thread before the finish
    slow.parts.processCpuMs = 12;
    stats.addFrame(slow);
    std::string report = stats.report(320, 480);
    EXPECT_NE(report.find("stats: steady Room, slowest frame 22: 10.00 ms: update 0.50 + submit 0.50 + warm 6.00 (1) "
                          "+ finish 3.00 + trim 0.00 + around them 0.00 ms; uploads 6.00 ms (1), decodes 0.00 ms, main thread off CPU 0.50 ms, all "
                          "threads' CPU 12.00 ms"),
              std::string::npos)
        << report;
    // p95 of the 20 steady frames: the 19th, 1.18 ms; it and the slow one.
    EXPECT_NE(report.find("stats: steady Room, the 2 frames at or over its p95, mean: update 0.25 + submit 0.84 + "
                          "warm 3.00 + finish 1.50 + trim 0.00 ms; 0.50 warm uploads a frame; uploads 3.00 ms"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("stats: scene change (start) -> Room: worst update 0.00 ms, worst frame 1.00 ms "
                          "(frames 0-2); frame 0: update 0.00 + submit 1.00"),
              std::string::npos)
        << report;
}

// Each scene's highest resident memory is its own frame's, not the run's; a
// scene with no sample (no /proc) prints nothing.
TEST(FrameStats, MemoryPeakIsReportedPerSceneWithItsFrame) {
    FrameStats stats;
    auto at = [](const char* scene, double residentMB, double fileMB, double textureMB) {
        FrameStats::Frame f = frame(scene, 1, 1);
        f.residentMB = residentMB;
        f.fileMB = fileMB;
        f.textureMB = textureMB;
        return f;
    };
    stats.addFrame(at("Menu", 120, 90, 4));
    stats.addFrame(at("Menu", 130, 90, 6));  // 1: the menu's peak
    stats.addFrame(at("Room", 150, 91, 20));  // 2: the room's, and the run's
    stats.addFrame(at("Room", 140, 91, 18));
    stats.addFrame(at("Unsampled", 0, 0, 0));
    std::string report = stats.report(320, 480);
    EXPECT_NE(report.find("stats: memory Menu: peak resident 130.0 MB (40.0 MB not file-backed, texture cache 6.0 MB) "
                          "at frame 1\n"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("stats: memory Room: peak resident 150.0 MB (59.0 MB not file-backed, texture cache 20.0 MB) "
                          "at frame 2\n"),
              std::string::npos)
        << report;
    EXPECT_EQ(report.find("stats: memory Unsampled"), std::string::npos) << report;
}
