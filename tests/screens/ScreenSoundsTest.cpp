// The sounds each screen warms: every name is a sound of the pack, and the
// road hands them to the audio engine so that a screen's first sound is
// decoded before the screen is built.

#include <gtest/gtest.h>

#include "ScreenRoutes.h"
#include "ScreenSounds.h"
#include "ScreensFixture.h"
#include "stage/audio/AudioEngine.h"
#include "stage/platform/FileUtils.h"
#include "stage/testing/AudioEngineProbe.h"
#include "stage_test/HeadlessScreen.h"

class ScreenSoundsTable : public screens_test::ScreensTest {
protected:
    void SetUp() override {
        STAGE_SKIP_WITHOUT_GL(gl_.start(), "no headless GL context");
    }
    void TearDown() override { gl_.stop(); }
    stage::testing::HeadlessScreen gl_;
};

// A name mistyped in the tables would never be warmed and would decode on
// the main thread at its first play.
TEST_F(ScreenSoundsTable, EveryNameIsASoundOfThePack) {
    for (const char* screen : {"HelloWorld", "LevelScreen", "Phase1", "Phase2", "DressupView", "Design"}) {
        std::vector<std::string> names = ScreenSounds::atStart(screen);
        const std::vector<std::string>& later = ScreenSounds::later(screen);
        names.insert(names.end(), later.begin(), later.end());
        EXPECT_FALSE(names.empty()) << screen;
        for (const std::string& name : names)
            EXPECT_FALSE(stage::FileUtils::getInstance()->fullPathForFilename(name).empty()) << screen << ": " << name;
    }
    EXPECT_TRUE(ScreenSounds::atStart("NoSuchScreen").empty());
}

TEST_F(ScreenSoundsTable, TheNextScreensFirstSoundIsDecodedBeforeItIsBuilt) {
    stage::AudioEngine* audio = stage::AudioEngine::getInstance();
    audio->unloadEffect("kestol doctor.mp3");  // whatever an earlier test left
    ASSERT_NE(ScreenRoutes::splash(), nullptr);
    stage::testing::AudioEngineProbe::waitForWarmedEffects();
    const unsigned before = audio->effectDecodeStats().onGameThread;
    stage::Scene* menu = ScreenRoutes::mainMenu();  // plays its greeting as it is built
    ASSERT_NE(menu, nullptr);
    EXPECT_GE(stage::testing::AudioEngineProbe::effectStartCount("kestol doctor.mp3"), 1);
    EXPECT_EQ(audio->effectDecodeStats().onGameThread, before) << "the greeting was decoded ahead";
}
