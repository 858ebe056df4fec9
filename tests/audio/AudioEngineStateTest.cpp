// The audio engine's bookkeeping: ids, music state, volumes and the call
// history, with no audio device at all and with SDL's dummy device.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "stage/audio/AudioEngine.h"
#include "stage/base/Log.h"
#include "stage/platform/FileUtils.h"
#include "stage/testing/AudioEngineProbe.h"

using stage::AudioCall;
using stage::AudioEngine;

namespace {

// The engine is a single shared instance, so a test picks its device by ending the old engine and
// opening a new one. References returned by open() belong to the current engine and should not be
// used after end() or another open().
class AudioState : public ::testing::Test {
protected:
    // `driver` is SDL's audio driver; a name SDL does not know leaves the
    // engine with no device, as on a machine without sound.
    AudioEngine& open(const char* driver) {
        // The old engine must go before getInstance() is called, or the call would hand back the
        // one opened with the previous driver. The variable is set in between so that the new
        // engine finds it when it opens.
        AudioEngine::end();
        setenv("SDL_AUDIODRIVER", driver, 1);
        // Set again at every open, because FileUtils is shared by the whole process and some tests
        // replace its search paths.
        stage::FileUtils::getInstance()->setSearchPaths({AUDIO_TEST_DATA});
        return *AudioEngine::getInstance();
    }
    // Closes the engine even when a test stops early at a failed ASSERT, so its sounds and volumes
    // do not carry over into the next one.
    void TearDown() override { AudioEngine::end(); }
};

}  // namespace

TEST_F(AudioState, ADeviceThatFailsToOpenLeavesTheEngineSilentButWorking) {
    stage::LogCapture log;
    // The disk driver writes its output to this file. The directory does not exist, so the driver
    // is found but its device cannot be opened, which is a different failure from an unknown
    // driver name.
    setenv("SDL_DISKAUDIOFILE", "/nonexistent-dir/capture.raw", 1);
    AudioEngine& a = open("disk");
    EXPECT_FALSE(a.hasDevice());
    EXPECT_TRUE(log.containsFragment("cannot open the audio device"));
    // A loop is used because without a device a one-shot effect is over as soon as it is played,
    // and there would be nothing left to unload.
    unsigned loop = a.playEffect("tone_mono.wav", true);
    EXPECT_TRUE(a.isEffectActive(loop));
    a.unloadEffect("tone_mono.wav");
    EXPECT_FALSE(a.isEffectActive(loop)) << "unloading stops what plays it, heard or not";
}

TEST_F(AudioState, WithNoDeviceEveryCallWorksAndKeepsItsState) {
    stage::LogCapture log;
    AudioEngine& a = open("no-such-driver");
    EXPECT_FALSE(a.hasDevice());
    EXPECT_TRUE(log.containsFragment("no audio device")) << "the missing device is logged at open";

    // With no mixer to carry a sound to its end, the engine has to decide when it is over: a
    // one-shot at once, a loop when it is stopped. Code that waits for an effect to finish
    // therefore does not hang on a machine without sound.
    unsigned once = a.playEffect("tone.mp3");
    unsigned loop = a.playEffect("tone_mono.wav", true);
    EXPECT_NE(once, 0u);
    EXPECT_NE(loop, once);
    EXPECT_FALSE(a.isEffectActive(once)) << "a sound nobody hears is over at once";
    EXPECT_TRUE(a.isEffectActive(loop)) << "a loop lasts until stopped";
    a.pauseAllEffects();
    EXPECT_TRUE(a.isEffectPaused(loop));
    // Resumes by id an effect that was paused by the call for all, so both ways must act on the
    // same state.
    a.resumeEffect(loop);
    EXPECT_FALSE(a.isEffectPaused(loop));
    a.stopAllEffects();
    EXPECT_FALSE(a.isEffectActive(loop));

    a.playBackgroundMusic("music.mp3", true);
    EXPECT_TRUE(a.isBackgroundMusicPlaying());
    a.pauseBackgroundMusic();
    EXPECT_FALSE(a.isBackgroundMusicPlaying());
    a.resumeBackgroundMusic();
    EXPECT_TRUE(a.isBackgroundMusicPlaying());
    a.stopBackgroundMusic();
    EXPECT_FALSE(a.isBackgroundMusicPlaying());
    EXPECT_TRUE(a.willPlayBackgroundMusic()) << "stopped but still loaded";
    // The argument makes the difference: a plain stop keeps the track loaded, while passing true
    // also lets it go.
    a.stopBackgroundMusic(true);
    EXPECT_FALSE(a.willPlayBackgroundMusic()) << "released";
    // Shows that the states above came from bookkeeping alone and not from a device running
    // unnoticed.
    EXPECT_EQ(a.framesMixed(), 0u);
    EXPECT_TRUE(log.containsFragment("playEffect \"tone.mp3\"")) << "calls are logged";
}

// Walks one engine through its music states in order, so each check relies on the calls before it.
// Loaded, playing, paused and stopped are told apart by the two queries and by what a resume does.
TEST_F(AudioState, MusicStateFollowsEachOperation) {
    AudioEngine& a = open("dummy");
    ASSERT_TRUE(a.hasDevice());
    EXPECT_FALSE(a.willPlayBackgroundMusic());
    a.resumeBackgroundMusic();  // nothing loaded: nothing starts
    a.rewindBackgroundMusic();
    EXPECT_FALSE(a.isBackgroundMusicPlaying());

    a.preloadBackgroundMusic("music.mp3");
    EXPECT_TRUE(a.willPlayBackgroundMusic());
    EXPECT_FALSE(a.isBackgroundMusicPlaying()) << "preloading does not start it";
    a.resumeBackgroundMusic();
    EXPECT_FALSE(a.isBackgroundMusicPlaying()) << "resume only continues a paused track";
    a.playBackgroundMusic("music.mp3", true);
    EXPECT_TRUE(a.isBackgroundMusicPlaying());
    // Stopped and paused look the same to isBackgroundMusicPlaying(); the resume that follows
    // tells them apart, since only a paused track continues.
    a.stopBackgroundMusic();
    a.resumeBackgroundMusic();
    EXPECT_FALSE(a.isBackgroundMusicPlaying()) << "a stopped track is not resumed";

    stage::LogCapture log;
    // A play that fails still replaces the track before it: music.mp3 was loaded until now, and
    // afterwards nothing is.
    a.playBackgroundMusic("missing.mp3", true);
    EXPECT_EQ(log.count("sound file \"missing.mp3\" not found"), 1);
    EXPECT_FALSE(a.isBackgroundMusicPlaying());
    EXPECT_FALSE(a.willPlayBackgroundMusic());
    a.playBackgroundMusic("music.mp3", true);
    EXPECT_TRUE(a.isBackgroundMusicPlaying()) << "the next valid track plays";
}

TEST_F(AudioState, VolumesAreClampedToZeroToOne) {
    struct Case {
        float given, kept;
        const char* why;
    };
    // Each value goes through both setters. Not a number needs its own row because comparisons
    // with it are false, so a clamp made of plain less-than and greater-than tests could let it
    // through.
    const Case cases[] = {
        {0.8f, 0.8f, "in range"},     {1.5f, 1.f, "above full"},
        {-0.5f, 0.f, "below silent"}, {std::nanf(""), 0.f, "not a number is silent"},
    };
    AudioEngine& a = open("no-such-driver");
    EXPECT_FLOAT_EQ(a.getEffectsVolume(), 1.f);
    EXPECT_FLOAT_EQ(a.getBackgroundMusicVolume(), 1.f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        a.setEffectsVolume(c.given);
        a.setBackgroundMusicVolume(c.given);
        EXPECT_FLOAT_EQ(a.getEffectsVolume(), c.kept);
        EXPECT_FLOAT_EQ(a.getBackgroundMusicVolume(), c.kept);
    }
}

TEST_F(AudioState, HistoryRecordsWhatWasStarted) {
    AudioEngine& a = open("no-such-driver");
    // Empties the record so that the calls below land at known positions, starting from 0.
    stage::testing::AudioEngineProbe::clearHistory();
    a.playBackgroundMusic("BG.mp3", true);
    unsigned id = a.playEffect("touch-sound.m4a");
    a.playEffect("kestol doctor.mp3");
    a.playEffect("touch-sound.m4a", true);
    a.stopEffect(id);
    a.setEffectsVolume(0.f);

    // Starts are listed in call order with repeats kept, and the stop does not remove the one it
    // ended.
    EXPECT_EQ(stage::testing::AudioEngineProbe::effectsStarted(),
              (std::vector<std::string>{"touch-sound.m4a", "kestol doctor.mp3", "touch-sound.m4a"}));
    EXPECT_EQ(stage::testing::AudioEngineProbe::effectStartCount("touch-sound.m4a"), 2);
    EXPECT_EQ(stage::testing::AudioEngineProbe::effectStartCount("shop & more.mp3"), 0);
    EXPECT_EQ(stage::testing::AudioEngineProbe::lastMusicStarted(), "BG.mp3");

    const auto& h = stage::testing::AudioEngineProbe::history();
    // One entry for each call since the clear: the music at 0, three effects at 1 to 3, the stop
    // at 4 and the volume at 5. The queries made in between add nothing.
    ASSERT_EQ(h.size(), 6u);
    EXPECT_EQ(h[0].kind, AudioCall::Kind::PlayMusic);
    EXPECT_TRUE(h[0].loop);
    EXPECT_EQ(h[1].kind, AudioCall::Kind::PlayEffect);
    EXPECT_EQ(h[1].id, id);
    EXPECT_EQ(h[4].kind, AudioCall::Kind::StopEffect);
    EXPECT_EQ(h[4].id, id);
    EXPECT_EQ(h[5].kind, AudioCall::Kind::SetEffectsVolume);
    EXPECT_FLOAT_EQ(h[5].volume, 0.f);

    // A long session keeps only the most recent calls.
    for (size_t i = 0; i < stage::testing::AudioEngineProbe::historyLimit() + 10; ++i) a.setBackgroundMusicVolume(0.5f);
    // Played after the limit has been passed by ten calls, so finding it last shows that old
    // entries are dropped to make room and new ones are not refused.
    a.playEffect("last.mp3");
    EXPECT_LE(stage::testing::AudioEngineProbe::history().size(), stage::testing::AudioEngineProbe::historyLimit());
    EXPECT_EQ(stage::testing::AudioEngineProbe::history().back().file, "last.mp3");
}

// Callers may hold an id longer than the engine that gave it. Numbers that keep rising mean that
// such an id cannot name an effect of a later engine.
TEST_F(AudioState, IdsKeepRisingAcrossAnEnd) {
    unsigned before = open("no-such-driver").playEffect("tone.mp3");
    AudioEngine::end();
    EXPECT_EQ(AudioEngine::end(), 0u) << "ending twice is harmless";
    unsigned after = open("dummy").playEffect("tone.mp3");
    EXPECT_GT(after, before);
}

TEST_F(AudioState, AnEffectIsDecodedOnceAndPlaysFromTheCacheUntilUnloaded) {
    AudioEngine& a = open("dummy");
    a.preloadEffect("tone_mono.wav");
    // From here a lookup on disk must fail, so a play that works can only come from the decoded
    // copy.
    stage::FileUtils::getInstance()->setSearchPaths({});  // the file can no longer be found
    stage::LogCapture log;
    unsigned id = a.playEffect("tone_mono.wav", true);
    EXPECT_TRUE(a.isEffectActive(id)) << "played from the cache";
    EXPECT_FALSE(log.containsFragment("tone_mono.wav\" not found"));
    a.unloadEffect("tone_mono.wav");
    EXPECT_FALSE(a.isEffectActive(id));
    // The same call as before the unload, now failing, which shows that the unload really dropped
    // the cached copy.
    a.playEffect("tone_mono.wav", true);
    EXPECT_EQ(log.count("sound file \"tone_mono.wav\" not found"), 1) << "unloaded: looked up again";
}

// A missing or undecodable sound is tried and logged once, however often it
// is played, until its file changes.
TEST_F(AudioState, AFailedSoundIsTriedOnceUntilItsFileChanges) {
    AudioEngine& a = open("dummy");
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "stage-audio-failures";
    // Clears what an interrupted run may have left, because an old absent.mp3 would no longer be
    // absent and copying bad.mp3 over an existing file would fail.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The temporary directory comes first, so the files made here are found before any fixture of
    // the same name.
    stage::FileUtils::getInstance()->setSearchPaths({dir.string(), AUDIO_TEST_DATA});
    std::filesystem::copy_file(std::string(AUDIO_TEST_DATA) + "/corrupt.mp3", dir / "bad.mp3");
    stage::LogCapture log;
    // bad.mp3 is tried as an effect and as music in each round, six plays in all, and must still
    // give a single line: the failure is remembered for the file and not for the way it is played.
    for (int i = 0; i < 3; ++i) {
        a.playEffect("bad.mp3");
        a.playEffect("absent.mp3");
        a.playBackgroundMusic("bad.mp3");
    }
    EXPECT_EQ(log.count("sound file \"absent.mp3\" not found"), 1);
    int badLines = 0;
    for (const auto& line : log.lines())
        if (line.priority >= stage::LogPriority::Warn && line.text.find("\"bad.mp3\"") != std::string::npos) ++badLines;
    EXPECT_EQ(badLines, 1);
    // The files are mended: each is decoded again and plays.
    std::filesystem::copy_file(std::string(AUDIO_TEST_DATA) + "/tone_mono.wav", dir / "bad.mp3",
                               std::filesystem::copy_options::overwrite_existing);
    // The repaired files hold WAV data under an .mp3 name, so the checks below also need the
    // decoder to go by content and not by extension.
    std::filesystem::copy_file(std::string(AUDIO_TEST_DATA) + "/tone_mono.wav", dir / "absent.mp3");
    // Played as a loop, so the effect is still active when it is queried right away.
    EXPECT_TRUE(a.isEffectActive(a.playEffect("bad.mp3", true)));
    EXPECT_TRUE(a.isEffectActive(a.playEffect("absent.mp3", true)));
    std::filesystem::remove_all(dir);
}

// Sounds decoded ahead: played later they cost the game's thread nothing; a
// missing or undecodable one logs once, is silent and is not tried again.
TEST_F(AudioState, WarmedEffectsPlayWithoutADecodeAndBadOnesLogOnce) {
    stage::LogCapture log;
    AudioEngine& a = open("dummy");
    a.warmEffects({"voice.mp3", "tone.mp3", "corrupt.mp3", "missing.mp3"});
    // The decodes run in the background, so the test waits for them; a play made earlier could
    // meet a sound still on its way.
    stage::testing::AudioEngineProbe::waitForWarmedEffects();
    a.warmEffects({"voice.mp3", "corrupt.mp3", "missing.mp3"});  // asked again: nothing new
    stage::testing::AudioEngineProbe::waitForWarmedEffects();
    for (const char* file : {"voice.mp3", "tone.mp3", "corrupt.mp3", "missing.mp3"}) EXPECT_NE(a.playEffect(file), 0u);
    EXPECT_EQ(a.effectDecodeStats().onGameThread, 0u);
    // Only voice.mp3 and tone.mp3 count. The two failures are left out, and asking for voice.mp3
    // again does not count it twice.
    EXPECT_EQ(a.effectDecodeStats().warmed, 2u);
    for (const char* bad : {"corrupt.mp3", "missing.mp3"}) {
        int lines = 0;
        for (const auto& line : log.lines())
            if (line.priority == stage::LogPriority::Error && line.text.find(bad) != std::string::npos) ++lines;
        // Each bad file was warmed twice and played once, so a single line shows that the first
        // failure was remembered through both.
        EXPECT_EQ(lines, 1) << bad;
    }
}
