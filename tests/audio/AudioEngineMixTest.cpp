// What the audio engine really mixes, read back from SDL's disk driver.
// Every change is applied with the mixer held, so each check below names the
// exact frames a sound must (or must not) be heard in.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "audio/AudioDecoder.h"
#include "audio/PcmBuffer.h"
#include "stage/base/Log.h"
#include "stage/testing/AudioEngineProbe.h"
#include "support/MixCapture.h"

using stage::AudioEngine;

namespace {

// Lengths at 44.1 kHz and peaks of the fixtures (see make_fixtures.sh).
constexpr uint64_t kToneFrames = 22050;      // tone.mp3: 0.5 s at half scale
// Looped tests use this as the length of one pass: a loop started at frame 1000 begins its third
// pass at 1000 + 2 * 11025 = 23050.
constexpr uint64_t kMonoWavFrames = 11025;   // tone_mono.wav: 0.25 s
// Half of the 16-bit range, 32768 / 2. Peaks are compared as 16-bit sample values.
constexpr int kTonePeak = 16384;
constexpr int kMusicPeak = 13107;            // music.mp3: 0.4 of full scale
// Below the full-volume peaks of both the tone (16384) and the music (13107), but above music at
// half volume (about 6553). A window therefore counts as heard only if something plays close to
// full volume.
constexpr int kHeard = 8000;                 // a window peaking above this is heard

// Decodes with the same rate and channel count as the mix, so the result can be added directly to
// capture frame numbers. A failed decode gives 0, so a caller that does arithmetic on the length
// should assert on it first.
uint64_t musicFrames() {
    auto pcm = stage::AudioDecoder::decodeFile(std::string(AUDIO_TEST_DATA) + "/music.mp3", "music.mp3",
                                               44100, 2, nullptr);
    return pcm ? pcm->frames() : 0;
}

// Matches the name anywhere in the text and counts only lines of Error priority, so the info lines
// that record each call do not add to the total.
int errorLinesNaming(const stage::LogCapture& log, const std::string& name) {
    int lines = 0;
    for (const auto& line : log.lines())
        if (line.priority == stage::LogPriority::Error && line.text.find(name) != std::string::npos) ++lines;
    return lines;
}

// Each test gets its own capture and so its own frame count. The tests share one order: change the
// engine inside cap.apply(), which returns the frame the change counts from, move on with
// runUntil(), query engine state through e(), then call finish() and only after that read samples
// with peak().
class AudioMix : public ::testing::Test {
protected:
    MixCapture cap;
    AudioEngine& e() { return cap.engine(); }
};

}  // namespace

// The files are played one after another, each with a silent gap behind it, so a window belongs to
// one file only and a sound that runs too long shows up in its own gap.
TEST_F(AudioMix, EachFormatIsHeardForItsLengthThenSilence) {
    struct Case {
        const char* file;
        uint64_t frames;
    };
    const Case cases[] = {{"tone.mp3", kToneFrames}, {"tone.m4a", kToneFrames},
                          {"tone_mono.wav", kMonoWavFrames}, {"tone.ogg", kToneFrames}};
    std::vector<uint64_t> starts;
    // Decoding is done before any play, so the capture holds only playback and the formats start
    // on equal terms.
    for (const Case& c : cases) e().preloadEffect(c.file);
    for (const Case& c : cases) {
        uint64_t at = cap.apply([&](AudioEngine& a) { a.playEffect(c.file); });
        starts.push_back(at);
        // The extra 4096 frames are the gap checked for silence below. For tone.mp3 the run goes
        // to at + 26146, and the next file cannot start before that.
        cap.runUntil(at + c.frames + 4096);
    }
    cap.finish();
    EXPECT_EQ(cap.peak(0, starts[0]), 0) << "nothing before the first play";
    for (size_t i = 0; i < starts.size(); ++i) {
        SCOPED_TRACE(cases[i].file);
        uint64_t at = starts[i];
        EXPECT_GT(cap.peak(at, at + 2048), kHeard) << "heard from the frame it was played";
        // The last 2048 frames catch a sound cut short: for tone_mono.wav that is frames 8977 to
        // 11025 of the play.
        EXPECT_GT(cap.peak(at + cases[i].frames - 2048, at + cases[i].frames), kHeard) << "heard to its end";
        // Allows 1966 either way, so peaks from 14418 to 18350 pass, which leaves room for lossy
        // formats. Reading channel 1 also shows that the mono file reaches the right side.
        EXPECT_NEAR(cap.peak(at, at + cases[i].frames, 1), kTonePeak, kTonePeak * 0.12) << "right channel";
        EXPECT_EQ(cap.peak(at + cases[i].frames, at + cases[i].frames + 4096), 0) << "silent after its end";
    }
}

TEST_F(AudioMix, EffectsVolumeZeroIsExactSilenceAndAppliesToPlayingEffects) {
    unsigned once = 0, looped = 0;
    // The volume is set before the plays and in the same hold, so no buffer can be mixed with the
    // effects at full volume.
    uint64_t at = cap.apply([&](AudioEngine& a) {
        a.setEffectsVolume(0.f);
        once = a.playEffect("tone.mp3");
        looped = a.playEffect("tone_mono.wav", true);
    });
    EXPECT_NE(once, 0u);
    EXPECT_NE(looped, once);
    EXPECT_TRUE(e().isEffectActive(once)) << "a silent effect still has a valid id";
    // 30000 frames is past the 22050 of the one-shot tone, so by the time the volume is raised
    // only the loop is left to be heard.
    cap.runUntil(at + 30000);
    uint64_t raised = cap.apply([](AudioEngine& a) { a.setEffectsVolume(1.f); });
    cap.runUntil(raised + 8192);
    cap.finish();
    // Zero volume has to give samples of exactly 0, not merely quiet ones, hence an equality and
    // not a threshold.
    EXPECT_EQ(cap.peak(0, raised), 0);
    EXPECT_GT(cap.peak(raised, raised + 8192), kHeard) << "raising the volume reaches the playing loop";
}

TEST_F(AudioMix, LoopingEffectSoundsUntilStoppedAndStopsAtTheStop) {
    unsigned id = 0;
    uint64_t at = cap.apply([&](AudioEngine& a) { id = a.playEffect("tone_mono.wav", true); });
    // Five passes are 55125 frames, enough to show that the loop restarts again and again and not
    // just once.
    cap.runUntil(at + 5 * kMonoWavFrames);
    uint64_t stop = cap.apply([&](AudioEngine& a) { a.stopEffect(id); });
    EXPECT_FALSE(e().isEffectActive(id));
    cap.runUntil(stop + 8192);
    cap.finish();
    // Only passes that fit whole before the stop are checked. With a stop exactly at at + 55125,
    // the windows start at offsets 0, 11025, 22050, 33075 and 44100.
    for (uint64_t f = at; f + kMonoWavFrames <= stop; f += kMonoWavFrames) {
        EXPECT_GT(cap.peak(f, f + kMonoWavFrames), kHeard) << "pass starting at frame " << f - at;
    }
    // The tone must still be at level in the last 1024 frames and exactly 0 from the stop on.
    // Together the two checks pin the stop to its frame, with no early end and no tail.
    EXPECT_GT(cap.peak(stop - 1024, stop), kHeard);
    EXPECT_EQ(cap.peak(stop, stop + 8192), 0);
}

TEST_F(AudioMix, StopAllEndsEveryEffectButNotTheMusic) {
    std::vector<unsigned> ids;
    uint64_t at = cap.apply([&](AudioEngine& a) {
        a.setBackgroundMusicVolume(0.f);  // so that what is left after the stop is measurable as 0
        a.playBackgroundMusic("music.mp3", true);
        // Waiting inside the hold means the track is decoded before the first frame at `at` is
        // mixed, so the stop below acts on an engine that has music loaded.
        stage::testing::AudioEngineProbe::waitForMusicDecode();
        for (const char* f : {"tone.mp3", "tone.m4a", "tone_mono.wav"}) ids.push_back(a.playEffect(f, true));
    });
    cap.runUntil(at + 4096);
    uint64_t stop = cap.apply([](AudioEngine& a) { a.stopAllEffects(); });
    for (unsigned id : ids) EXPECT_FALSE(e().isEffectActive(id));
    // The music is muted, so the samples cannot show that it survived the stop; the engine's own
    // state is the evidence.
    EXPECT_TRUE(e().isBackgroundMusicPlaying());
    cap.runUntil(stop + 8192);
    cap.finish();
    EXPECT_GT(cap.peak(at, stop), kHeard);
    EXPECT_EQ(cap.peak(stop, stop + 8192), 0);
}

TEST_F(AudioMix, MusicPauseHoldsAndResumeContinuesWhereItWas) {
    const uint64_t length = musicFrames();
    // Stops the test when the decode failed and gave 0, and keeps the track well longer than the
    // 10000 frames played before the pause, so that the unsigned subtraction for `rest` cannot
    // wrap.
    ASSERT_GT(length, 40000u);
    uint64_t start = cap.apply([](AudioEngine& a) {
        a.playBackgroundMusic("music.mp3");
        // With the decode finished before the hold ends, the track's first frame falls at `start`,
        // and the sum for `rest` depends on that.
        stage::testing::AudioEngineProbe::waitForMusicDecode();
    });
    cap.runUntil(start + 10000);
    uint64_t pause = cap.apply([](AudioEngine& a) { a.pauseBackgroundMusic(); });
    EXPECT_FALSE(e().isBackgroundMusicPlaying());
    // This query tells whether a track is loaded, not whether it sounds, so it stays true through
    // a pause.
    EXPECT_TRUE(e().willPlayBackgroundMusic());
    cap.runUntil(pause + 20000);
    uint64_t resume = cap.apply([](AudioEngine& a) { a.resumeBackgroundMusic(); });
    EXPECT_TRUE(e().isBackgroundMusicPlaying());
    // What is left of the track after the pause. For example, a 60000-frame track paused 10240
    // frames in has 49760 left, and must end that many frames after the resume, however long the
    // pause was.
    const uint64_t rest = length - (pause - start);
    cap.runUntil(resume + rest + 8192);
    EXPECT_FALSE(e().isBackgroundMusicPlaying()) << "a track played once finishes";
    cap.finish();
    EXPECT_GT(cap.peak(start, pause), kHeard);
    EXPECT_EQ(cap.peak(pause, resume), 0);
    EXPECT_GT(cap.peak(resume, resume + 2048), kHeard);
    // This check and the next bracket the end. A track that had moved on during the pause would
    // fall silent before this window; one restarted from its beginning would still sound after it.
    EXPECT_GT(cap.peak(resume + rest - 2048, resume + rest), kHeard) << "only the rest is played";
    EXPECT_EQ(cap.peak(resume + rest, resume + rest + 8192), 0) << "not restarted from the beginning";
}

// The effect counterpart of the music pause test, with the state queried by id. The tone's length
// is a known constant, so no decode is needed to find its end.
TEST_F(AudioMix, EffectPauseHoldsAndResumeContinuesWhereItWas) {
    unsigned id = 0;
    uint64_t start = cap.apply([&](AudioEngine& a) { id = a.playEffect("tone.mp3"); });
    cap.runUntil(start + 5000);
    uint64_t pause = cap.apply([&](AudioEngine& a) { a.pauseEffect(id); });
    EXPECT_TRUE(e().isEffectPaused(id));
    cap.runUntil(pause + 20000);
    uint64_t resume = cap.apply([&](AudioEngine& a) { a.resumeEffect(id); });
    EXPECT_FALSE(e().isEffectPaused(id));
    // A pause exactly 5000 frames in leaves 17050. The 20000 frames spent paused must not count,
    // though they are nearly the whole length of the tone.
    const uint64_t rest = kToneFrames - (pause - start);
    cap.runUntil(resume + rest + 8192);
    cap.finish();
    EXPECT_GT(cap.peak(start, pause), kHeard);
    EXPECT_EQ(cap.peak(pause, resume), 0);
    EXPECT_GT(cap.peak(resume + rest - 2048, resume + rest), kHeard);
    EXPECT_EQ(cap.peak(resume + rest, resume + rest + 8192), 0);
}

// The application's background and foreground hooks: pause the music and
// every effect, later resume them all, at the volumes the hooks set.
TEST_F(AudioMix, PauseAllAndResumeAllCarrySoundThroughTheBackground) {
    // Both effects loop, so neither can end by itself between the start and the last check.
    std::vector<unsigned> ids;
    uint64_t start = cap.apply([&](AudioEngine& a) {
        a.playBackgroundMusic("music.mp3", true);
        stage::testing::AudioEngineProbe::waitForMusicDecode();
        ids.push_back(a.playEffect("tone_mono.wav", true));
        ids.push_back(a.playEffect("tone.mp3", true));
    });
    cap.runUntil(start + 4096);
    // The volume goes to 0 and then to 0.5 within one hold. The later value must win, and it must
    // still be in place after the resume, as checked further down.
    uint64_t background = cap.apply([](AudioEngine& a) {
        a.setBackgroundMusicVolume(0.f);
        a.setBackgroundMusicVolume(0.5f);
        a.setEffectsVolume(1.f);
        a.pauseBackgroundMusic();
        a.pauseAllEffects();
    });
    for (unsigned id : ids) EXPECT_TRUE(e().isEffectPaused(id));
    cap.runUntil(background + 20000);
    uint64_t foreground = cap.apply([](AudioEngine& a) {
        a.resumeBackgroundMusic();
        a.resumeAllEffects();
    });
    for (unsigned id : ids) EXPECT_TRUE(e().isEffectActive(id) && !e().isEffectPaused(id));
    EXPECT_TRUE(e().isBackgroundMusicPlaying());
    EXPECT_FLOAT_EQ(e().getBackgroundMusicVolume(), 0.5f);
    cap.runUntil(foreground + 8192);
    cap.finish();
    EXPECT_GT(cap.peak(start, background), kHeard);
    // Music and both loops share this window, so a single sound that missed its pause makes it
    // fail.
    EXPECT_EQ(cap.peak(background, foreground), 0);
    // Music at half volume peaks near 6553, below kHeard, so it cannot pass this check by itself:
    // the effects must be back. The return of the music is checked through the engine's state
    // above.
    EXPECT_GT(cap.peak(foreground, foreground + 8192), kHeard);
}

TEST_F(AudioMix, MusicAndEffectsVolumesActIndependently) {
    struct Step {
        float music, effects;
        int peak;  // expected peak of the mix
        const char* why;
    };
    // One side is at 0 in each step, so the expected peak belongs to a single source and never to
    // a sum of the two.
    const Step steps[] = {
        {1.f, 0.f, kMusicPeak, "music alone"},
        {0.f, 1.f, kTonePeak, "effect alone"},
        {0.5f, 0.f, kMusicPeak / 2, "half music"},
        {0.f, 0.5f, kTonePeak / 2, "half effect"},
        {0.f, 0.f, 0, "both silent"},
    };
    // Both sounds loop from here to the end. The steps change only the volumes, so each one also
    // tests that a new volume reaches sounds already playing.
    cap.apply([](AudioEngine& a) {
        a.playBackgroundMusic("music.mp3", true);
        stage::testing::AudioEngineProbe::waitForMusicDecode();
        a.playEffect("tone_mono.wav", true);
    });
    std::vector<uint64_t> at;
    for (const Step& s : steps) {
        at.push_back(cap.apply([&](AudioEngine& a) {
            a.setBackgroundMusicVolume(s.music);
            a.setEffectsVolume(s.effects);
        }));
        // 16384 frames is longer than one pass of the 11025-frame tone, so each window holds a
        // full pass at that step's volume.
        cap.runUntil(at.back() + 16384);
    }
    cap.finish();
    for (size_t i = 0; i < at.size(); ++i) {
        SCOPED_TRACE(steps[i].why);
        // The tolerance is a tenth of the peak plus a half: 6553 may be off by 655. For an
        // expected 0 only the half remains, and since peaks are whole numbers, only exact silence
        // passes.
        EXPECT_NEAR(cap.peak(at[i], at[i] + 16384), steps[i].peak, steps[i].peak * 0.1 + 0.5);
    }
}

TEST_F(AudioMix, MissingOrUndecodableFileLogsOnceReturnsAnIdAndTheNextEffectPlays) {
    // Capturing begins before the plays, because the log lines counted below are written while
    // they run.
    stage::LogCapture log;
    unsigned missing = 0, corrupt = 0, good = 0;
    uint64_t at = cap.apply([&](AudioEngine& a) {
        missing = a.playEffect("missing.mp3");
        // Asked to loop, this effect would count as active until stopped if it had started, so
        // finding it inactive shows that the failed decode ended it.
        corrupt = a.playEffect("corrupt.mp3", true);
        a.stopEffect(missing);  // acting on an id that refers to nothing is harmless
        a.pauseEffect(corrupt);
        good = a.playEffect("tone.mp3");
    });
    EXPECT_NE(missing, 0u);
    EXPECT_NE(corrupt, 0u);
    // Failed plays use up an id each, so callers can keep and compare ids without first asking
    // whether the sound exists.
    EXPECT_NE(missing, corrupt);
    EXPECT_FALSE(e().isEffectActive(missing));
    EXPECT_FALSE(e().isEffectActive(corrupt));
    EXPECT_TRUE(e().isEffectActive(good));
    EXPECT_EQ(log.count("sound file \"missing.mp3\" not found"), 1);
    int corruptLines = 0;
    for (const auto& line : log.lines()) {
        if (line.priority == stage::LogPriority::Error && line.text.find("corrupt.mp3") != std::string::npos) ++corruptLines;
    }
    EXPECT_EQ(corruptLines, 1);
    cap.runUntil(at + 4096);
    cap.finish();
    EXPECT_GT(cap.peak(at, at + 4096), kHeard);
}

TEST_F(AudioMix, IdsAreNeverReusedWhenAChannelIs) {
    unsigned first = 0, second = 0;
    uint64_t at = cap.apply([&](AudioEngine& a) { first = a.playEffect("tone_left.wav"); });
    cap.runUntil(at + 8192);  // long past its 2205 frames: its channel is free again
    EXPECT_FALSE(e().isEffectActive(first));
    // The play and the stale stop share one hold, with the stop last. If an id stood for its
    // channel alone, this stop would silence the effect just started.
    uint64_t again = cap.apply([&](AudioEngine& a) {
        second = a.playEffect("tone_mono.wav", true);
        a.stopEffect(first);  // stale id: must not stop the new effect on the same channel
    });
    EXPECT_NE(second, first);
    EXPECT_TRUE(e().isEffectActive(second));
    cap.runUntil(again + 8192);
    cap.finish();
    EXPECT_GT(cap.peak(again, again + 8192), kHeard);
}

// Only the ids are checked. The peak of 48 sounds added together could not show that one was
// missing, whereas each id answers for its own effect. Looping keeps the early ones alive until
// the last has been started.
TEST_F(AudioMix, ManyOverlappingEffectsAllPlay) {
    std::vector<unsigned> ids;
    cap.apply([&](AudioEngine& a) {
        for (int i = 0; i < 48; ++i) ids.push_back(a.playEffect(i % 2 ? "tone.mp3" : "tone_mono.wav", true));
    });
    for (unsigned id : ids) EXPECT_TRUE(e().isEffectActive(id)) << "effect " << id;
    cap.finish();
}

TEST_F(AudioMix, RewindStartsTheTrackAgainAndWaitsForResumeWhenPaused) {
    const uint64_t length = musicFrames();
    uint64_t start = cap.apply([](AudioEngine& a) {
        a.playBackgroundMusic("music.mp3");
        stage::testing::AudioEngineProbe::waitForMusicDecode();
    });
    cap.runUntil(start + 20000);
    // The track is about 20000 frames in when it is rewound, and it must go on sounding without
    // another play or resume.
    uint64_t rewind = cap.apply([](AudioEngine& a) { a.rewindBackgroundMusic(); });
    cap.runUntil(rewind + 10000);
    // Pause and rewind share one hold, so nothing is mixed between them and the track sits at its
    // first frame, still paused.
    uint64_t pause = cap.apply([](AudioEngine& a) {
        a.pauseBackgroundMusic();
        a.rewindBackgroundMusic();
    });
    EXPECT_FALSE(e().isBackgroundMusicPlaying());
    cap.runUntil(pause + 10000);
    uint64_t resume = cap.apply([](AudioEngine& a) { a.resumeBackgroundMusic(); });
    cap.runUntil(resume + length + 4096);
    cap.finish();
    EXPECT_GT(cap.peak(rewind, pause), kHeard);
    EXPECT_EQ(cap.peak(pause, resume), 0) << "rewound while paused stays silent";
    // Without the rewind during the pause, the track would resume about 10000 frames in and end
    // that much sooner, leaving this window silent.
    EXPECT_GT(cap.peak(resume + length - 2048, resume + length), kHeard) << "whole track after the resume";
    EXPECT_EQ(cap.peak(resume + length, resume + length + 4096), 0);
}

TEST_F(AudioMix, UnloadStopsTheEffectAndTheNextPlayDecodesAgain) {
    unsigned id = 0;
    uint64_t at = cap.apply([&](AudioEngine& a) { id = a.playEffect("tone_mono.wav", true); });
    cap.runUntil(at + 4096);
    uint64_t unload = cap.apply([&](AudioEngine& a) { a.unloadEffect("tone_mono.wav"); });
    EXPECT_FALSE(e().isEffectActive(id));
    cap.runUntil(unload + 4096);
    // Not looped, but the file's 11025 frames outlast the 4096 that are captured, so the sound
    // covers the whole window checked below.
    uint64_t replay = cap.apply([&](AudioEngine& a) { a.playEffect("tone_mono.wav"); });
    cap.runUntil(replay + 4096);
    cap.finish();
    // The loop would have gone on through this gap of at least 4096 frames, so silence shows that
    // the unload itself stopped it.
    EXPECT_EQ(cap.peak(unload, replay), 0);
    EXPECT_GT(cap.peak(replay, replay + 4096), kHeard);
}

namespace {

// Frames of `music.mp3` heard from frame `at` on, compared sample by sample
// with the track's own start: -1 when they all match, else the first frame
// that does not.
int64_t firstMismatchOfTrackStart(const MixCapture& cap, uint64_t at, uint64_t frames) {
    auto pcm = stage::AudioDecoder::decodeFile(std::string(AUDIO_TEST_DATA) + "/music.mp3", "music.mp3", 44100, 2,
                                               nullptr);
    // A failed decode or a capture that is too short returns 0, not -1, so a comparison that could
    // not be made fails the caller's check. The length test also keeps the loop within both
    // buffers.
    if (!pcm || pcm->frames() < frames || cap.frames() < at + frames) return 0;
    for (uint64_t f = 0; f < frames * 2; ++f) {
        // Both buffers interleave left and right, so frame `at` begins at sample at * 2. With at =
        // 100 and f = 5, captured sample 205 is compared with decoded sample 5, and a difference
        // is reported as frame 2.
        if (cap.samples()[at * 2 + f] != pcm->samples()[f]) return int64_t(f / 2);
    }
    return -1;
}

}  // namespace

TEST_F(AudioMix, MusicStartedWhileDecodingIsHeardFromItsFirstFrameInTheBufferAfterItsDecode) {
    // The hold must come before the play; otherwise the decode could finish first and the test
    // would never see the waiting state.
    stage::testing::AudioEngineProbe::holdMusicDecodes();
    uint64_t start = cap.apply([](AudioEngine& a) { a.playBackgroundMusic("music.mp3", true); });
    EXPECT_TRUE(e().isBackgroundMusicPlaying()) << "playing while it decodes";
    EXPECT_TRUE(e().willPlayBackgroundMusic());
    cap.runUntil(start + 4096);  // the mixer goes on without it meanwhile
    // Release and wait both happen with the mixer held, so `decoded` is the first frame mixed with
    // the track available.
    uint64_t decoded = cap.apply([](AudioEngine&) {
        stage::testing::AudioEngineProbe::releaseMusicDecodes();
        stage::testing::AudioEngineProbe::waitForMusicDecode();
    });
    cap.runUntil(decoded + 8192);
    EXPECT_TRUE(e().isBackgroundMusicPlaying());
    cap.finish();
    EXPECT_EQ(cap.peak(start, decoded), 0);
    // An exact match needs the music at full volume with nothing else playing. It also shows that
    // the track's position did not advance during the frames mixed while it was decoding.
    EXPECT_EQ(firstMismatchOfTrackStart(cap, decoded, 8192), -1) << "from its first frame, with no gap";
}

TEST_F(AudioMix, MusicPausedOrStoppedWhileDecodingStaysSilentUntilResumed) {
    // Shared by both halves of the test: lets the held decode run to its end before the mixer goes
    // on.
    const auto releaseAndWait = [](AudioEngine&) {
        stage::testing::AudioEngineProbe::releaseMusicDecodes();
        stage::testing::AudioEngineProbe::waitForMusicDecode();
    };
    stage::testing::AudioEngineProbe::holdMusicDecodes();
    uint64_t start = cap.apply([](AudioEngine& a) {
        a.playBackgroundMusic("music.mp3", true);
        a.pauseBackgroundMusic();
    });
    EXPECT_FALSE(e().isBackgroundMusicPlaying());
    EXPECT_TRUE(e().willPlayBackgroundMusic());
    cap.runUntil(start + 10000);
    // The decode ends while the track is paused. Its arrival must not start the sound, which the
    // next 10000 frames would reveal.
    uint64_t decoded = cap.apply(releaseAndWait);
    cap.runUntil(decoded + 10000);
    uint64_t resume = cap.apply([](AudioEngine& a) { a.resumeBackgroundMusic(); });
    EXPECT_TRUE(e().isBackgroundMusicPlaying());
    cap.runUntil(resume + 8192);

    stage::testing::AudioEngineProbe::holdMusicDecodes();
    uint64_t stop = cap.apply([](AudioEngine& a) {
        // The release matters here: it drops the decoded track, so the play that follows has to
        // wait for the held decode again.
        a.stopBackgroundMusic(true);
        a.playBackgroundMusic("music.mp3", true);
        a.stopBackgroundMusic();
    });
    cap.apply(releaseAndWait);
    cap.runUntil(stop + 10000);
    EXPECT_FALSE(e().isBackgroundMusicPlaying());
    EXPECT_TRUE(e().willPlayBackgroundMusic()) << "stopped but still loaded";
    cap.finish();
    EXPECT_EQ(cap.peak(start, resume), 0);
    EXPECT_EQ(firstMismatchOfTrackStart(cap, resume, 8192), -1) << "resumed from its first frame";
    // The window runs from the stop across the decode and beyond it, so a decode that started the
    // stopped track would be heard.
    EXPECT_EQ(cap.peak(stop, stop + 10000), 0);
}

TEST_F(AudioMix, MusicWhoseDecodeFailsGoesQuietLogsOnceAndTheNextTrackPlays) {
    stage::LogCapture log;
    uint64_t start = cap.apply([](AudioEngine& a) {
        a.playBackgroundMusic("corrupt.mp3", true);
        stage::testing::AudioEngineProbe::waitForMusicDecode();
    });
    cap.runUntil(start + 4096);
    EXPECT_FALSE(e().isBackgroundMusicPlaying());
    // A failed decode leaves nothing loaded, unlike a stop, after which this query still answers
    // true.
    EXPECT_FALSE(e().willPlayBackgroundMusic());
    cap.apply([](AudioEngine& a) { a.playBackgroundMusic("corrupt.mp3", true); });  // not decoded again
    uint64_t next = cap.apply([](AudioEngine& a) {
        a.playBackgroundMusic("music.mp3", true);
        stage::testing::AudioEngineProbe::waitForMusicDecode();
    });
    cap.runUntil(next + 8192);
    EXPECT_TRUE(e().isBackgroundMusicPlaying());
    cap.finish();
    // Two plays of the broken file, one line in all: the second reuses the known failure.
    EXPECT_EQ(errorLinesNaming(log, "corrupt.mp3"), 1);
    EXPECT_EQ(cap.peak(start, next), 0);
    EXPECT_EQ(firstMismatchOfTrackStart(cap, next, 8192), -1);
}

namespace {

// The frames of `file` heard from frame `at` on, compared sample by sample
// with its own decode: -1 when they all match, else the first that does not.
int64_t firstMismatchOf(const MixCapture& cap, const std::string& file, uint64_t at) {
    auto pcm = stage::AudioDecoder::decodeFile(std::string(AUDIO_TEST_DATA) + "/" + file, file, 44100, 2, nullptr);
    // As above, 0 stands for a comparison that could not be made. Here the capture must hold the
    // whole file, not just its start.
    if (!pcm || cap.frames() < at + pcm->frames()) return 0;
    // The bound counts samples, not frames, so both channels are compared; halving the index gives
    // the frame.
    for (size_t f = 0; f < pcm->samples().size(); ++f) {
        if (cap.samples()[at * 2 + f] != pcm->samples()[f]) return int64_t(f / 2);
    }
    return -1;
}

uint64_t framesOf(const std::string& file) {
    auto pcm = stage::AudioDecoder::decodeFile(std::string(AUDIO_TEST_DATA) + "/" + file, file, 44100, 2, nullptr);
    return pcm ? pcm->frames() : 0;
}

}  // namespace

// An effect played while its background decode has not run: its id acts on
// it at once, and it is heard once, whole, from the first buffer after the
// decode; a pause made meanwhile holds it, a stop silences it.
TEST_F(AudioMix, EffectPlayedWhileItsDecodeRunsIsHeardOnceFromTheBufferAfterTheDecode) {
    const uint64_t length = framesOf("voice.mp3");
    // Catches a failed decode, which gives 0, before the length is used to place the windows
    // below.
    ASSERT_GT(length, 4096u);
    // Lifting the hold and waiting within one apply() puts the finished decode at a known frame of
    // the mix.
    const auto decodeNow = [](AudioEngine&) {
        stage::testing::AudioEngineProbe::holdEffectDecodes(false);
        stage::testing::AudioEngineProbe::waitForWarmedEffects();
    };
    // Hold, then warm, then play: the warm-up queues the decode, the hold keeps it from running,
    // and so the play finds it pending instead of finished.
    stage::testing::AudioEngineProbe::holdEffectDecodes(true);
    e().warmEffects({"voice.mp3"});
    unsigned id = 0;
    uint64_t start = cap.apply([&](AudioEngine& a) { id = a.playEffect("voice.mp3"); });
    EXPECT_TRUE(e().isEffectActive(id)) << "playing while it decodes";
    cap.runUntil(start + 4096);
    uint64_t decoded = cap.apply(decodeNow);
    cap.runUntil(decoded + length + 8192);
    EXPECT_FALSE(e().isEffectActive(id)) << "over once heard";

    // Paused while decoding, then resumed; and one stopped while decoding.
    e().unloadEffect("voice.mp3");
    // The unload before this dropped the decoded sound, so the hold and the new warm-up bring back
    // the waiting state for the second round.
    stage::testing::AudioEngineProbe::holdEffectDecodes(true);
    e().warmEffects({"voice.mp3"});
    uint64_t paused = cap.apply([&](AudioEngine& a) {
        id = a.playEffect("voice.mp3");
        a.pauseEffect(id);
    });
    // The decode finishes while the effect is paused, which must neither start it nor lose its
    // first frame.
    cap.apply(decodeNow);
    cap.runUntil(paused + 8192);
    EXPECT_TRUE(e().isEffectPaused(id));
    uint64_t resumed = cap.apply([&](AudioEngine& a) { a.resumeEffect(id); });
    cap.runUntil(resumed + length + 4096);
    e().unloadEffect("voice.mp3");
    stage::testing::AudioEngineProbe::holdEffectDecodes(true);
    e().warmEffects({"voice.mp3"});
    // The effect is stopped in the same hold that starts it, before its decode can run, so none of
    // it should ever reach the mix.
    uint64_t stopped = cap.apply([&](AudioEngine& a) { a.stopEffect(a.playEffect("voice.mp3")); });
    cap.apply(decodeNow);
    cap.runUntil(stopped + length + 4096);
    // One start for each of the three rounds: a finished decode must not record a second one for
    // the effect that was waiting.
    EXPECT_EQ(stage::testing::AudioEngineProbe::effectStartCount("voice.mp3"), 3);
    // Playing an effect whose decode is pending must wait for the background work and not decode
    // the file a second time on the caller's thread.
    EXPECT_EQ(e().effectDecodeStats().onGameThread, 0u);
    cap.finish();

    EXPECT_EQ(cap.peak(start, decoded), 0);
    EXPECT_EQ(firstMismatchOf(cap, "voice.mp3", decoded), -1) << "whole, from its first frame";
    EXPECT_EQ(cap.peak(decoded + length, paused), 0) << "heard once";
    EXPECT_EQ(cap.peak(paused, resumed), 0) << "held by the pause";
    EXPECT_EQ(firstMismatchOf(cap, "voice.mp3", resumed), -1) << "resumed from its first frame";
    // Runs a full length past the stop, so it covers both the end of the resumed effect and the
    // place where the stopped one would have sounded.
    EXPECT_EQ(cap.peak(resumed + length, stopped + length + 4096), 0) << "the stopped one is never heard";
}

// An effect whose background decode fails while it waits to play ends
// there, silently, after one log line; the next effect plays.
TEST_F(AudioMix, EffectWaitingForADecodeThatFailsEndsSilently) {
    stage::LogCapture log;
    stage::testing::AudioEngineProbe::holdEffectDecodes(true);
    e().warmEffects({"corrupt.mp3"});
    unsigned id = 0;
    // A loop lasts until it is stopped, so if it turns out inactive below, it was the failed
    // decode that ended it.
    uint64_t start = cap.apply([&](AudioEngine& a) { id = a.playEffect("corrupt.mp3", true); });
    cap.apply([](AudioEngine&) {
        stage::testing::AudioEngineProbe::holdEffectDecodes(false);
        stage::testing::AudioEngineProbe::waitForWarmedEffects();
    });
    cap.runUntil(start + 8192);
    EXPECT_FALSE(e().isEffectActive(id));
    uint64_t next = cap.apply([](AudioEngine& a) { a.playEffect("tone.mp3"); });
    cap.runUntil(next + 4096);
    cap.finish();
    EXPECT_EQ(errorLinesNaming(log, "corrupt.mp3"), 1);
    EXPECT_EQ(cap.peak(start, next), 0);
    EXPECT_GT(cap.peak(next, next + 2048), kHeard);
}

// With every channel busy an effect is dropped; a burst of drops logs about
// one line a second, and the lines account for every drop.
TEST_F(AudioMix, EffectsDroppedForWantOfAChannelLogAboutOnceASecondWithACount) {
    stage::LogCapture log;
    std::vector<unsigned> ids;
    const auto start = std::chrono::steady_clock::now();
    cap.apply([&](AudioEngine& a) {
        // Looping keeps every channel that is taken busy, so once they run out, each further play
        // is a drop.
        for (int i = 0; i < 300; ++i) ids.push_back(a.playEffect("tone_mono.wav", true));
    });
    const double burstSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    int dropped = 0;
    // A dropped effect still returns an id, and that id is not active; each such id adds 1.
    for (unsigned id : ids) dropped += !e().isEffectActive(id);
    // At least two drops are needed: one that is logged at once and one that is left for a later
    // line to count.
    ASSERT_GT(dropped, 1) << "the mixer has room for every effect: nothing to drop";

    // Reads the log afresh on each call, so it can be used both after the burst and after the
    // later drop. Only lines that begin with the phrase count.
    auto dropLines = [&] {
        std::vector<std::string> lines;
        for (const stage::LogLine& l : log.lines())
            if (l.text.find("no free channel for \"tone_mono.wav\"") == 0) lines.push_back(l.text);
        return lines;
    };
    EXPECT_GE(dropLines().size(), 1u);
    // One line at once plus one for each full second: a burst of 0.3 s allows 1 line, one of 2.4 s
    // allows 3.
    EXPECT_LE(dropLines().size(), 1 + static_cast<size_t>(burstSeconds)) << "one line a drop";

    // A second on, the next drop is logged with the count of those unlogged.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    cap.apply([&](AudioEngine& a) { a.playEffect("tone_mono.wav"); });
    const std::vector<std::string> lines = dropLines();
    int accounted = 0;
    for (const std::string& line : lines) {
        // A line stands for its own drop plus the number it gives after "(and ", which is 5
        // characters long. Two lines, the second saying 267 more, account for 1 + 1 + 267 = 269
        // drops.
        ++accounted;
        const size_t more = line.find("(and ");
        if (more != std::string::npos) accounted += std::stoi(line.substr(more + 5));
    }
    // The extra one is the play made after the sleep, which is dropped too because the loops still
    // hold the channels.
    EXPECT_EQ(accounted, dropped + 1);
    EXPECT_NE(lines.back().find("more dropped since the last line)"), std::string::npos) << lines.back();
    cap.finish();
}
