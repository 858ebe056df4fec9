// A screen built while its pictures still decode in the background, or
// after they were decoded and uploaded ahead, shows the same first frame,
// pixel for pixel, as one built from a cold cache.

#include <gtest/gtest.h>

#include <algorithm>

#include <chrono>
#include <thread>

#include "GameState.h"
#include "HelloWorld.h"
#include "LevelScreen.h"
#include "Phase1.h"
#include "ScreenPictures.h"
#include "stage/platform/FileUtils.h"
#include "ScreensFixture.h"
#include "stage/base/Random.h"
#include "stage/render/Image.h"
#include "stage/render/Texture2D.h"
#include "stage/render/TextureCache.h"
#include "stage/render/TextureResidency.h"
#include "stage/testing/TextureCacheProbe.h"
#include "stage_test/HeadlessScreen.h"

namespace {

class WarmedScreen : public screens_test::ScreensTest {
protected:
    void SetUp() override {
        STAGE_SKIP_WITHOUT_GL(gl_.start(), "no headless GL context");
    }
    void TearDown() override { gl_.stop(); }

    enum class Warm { Cold, Decoding, Uploaded };

    stage::Image firstFrame(stage::Scene* (*build)(), const char* screen, Warm warm) {
        stage::TextureCache* cache = stage::TextureCache::getInstance();
        stage::TextureResidency* residency = stage::TextureResidency::getInstance();
        residency->dropWarmImages();
        cache->removeAllTextures();
        std::vector<std::string> names = ScreenPictures::of(screen);
        const std::vector<std::string> patient = ScreenPictures::ofPatient(screen, Character_Selected);
        names.insert(names.end(), patient.begin(), patient.end());
        if (warm != Warm::Cold) {
            residency->warmImages(names);
            EXPECT_GT(residency->warmCount(), 0u);
        }
        if (warm == Warm::Uploaded) {
            // The frames before the scene change upload what has decoded.
            for (int i = 0; i < 5000 && residency->warmUploadedCount() < residency->warmCount(); ++i) {
                residency->advanceWarm(true);
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            EXPECT_EQ(residency->warmUploadedCount(), residency->warmCount());
        }
        // Built while no decode has finished: sprites take their size from
        // the headers, and the first draw waits for the pixels.
        if (warm == Warm::Decoding) stage::testing::TextureCacheProbe::holdDecodes(true);
        stage::Random::getInstance()->seed(7);
        stage::Scene* scene = build();
        if (warm == Warm::Decoding) {
            size_t late = 0;
            for (const std::string& name : names) {
                stage::Texture2D* t = cache->textureForKey(name);
                late += t && t->isLate() ? 1 : 0;
            }
            EXPECT_GT(late, 0u);
            stage::testing::TextureCacheProbe::holdDecodes(false);
        }
        harness_.runScene(scene);
        if (warm != Warm::Cold) {
            EXPECT_LT(residency->warmCount(), names.size());
        }
        return gl_.read();
    }

    stage::testing::HeadlessScreen gl_;
};

}  // namespace

TEST_F(WarmedScreen, FirstFrameIsTheSameAsFromAColdCache) {
    const struct {
        const char* screen;
        stage::Scene* (*build)();
        int patient;
    } screens[] = {{"HelloWorld", &HelloWorld::scene, 0},
                   {"LevelScreen", &LevelScreen::scene, 0},
                   // A room with its patient's pictures warmed as well.
                   {"Phase1", &Phase1::scene, 2}};
    for (const auto& s : screens) {
        SCOPED_TRACE(s.screen);
        Character_Selected = s.patient;
        stage::Image cold = firstFrame(s.build, s.screen, Warm::Cold);
        for (Warm warm : {Warm::Decoding, Warm::Uploaded}) {
            SCOPED_TRACE(warm == Warm::Decoding ? "decoding" : "uploaded ahead");
            stage::Image warmed = firstFrame(s.build, s.screen, warm);
            ASSERT_EQ(cold.width(), warmed.width());
            EXPECT_EQ(cold.data(), warmed.data());
        }
    }
    Character_Selected = 0;
}

// Every picture a screen warms is in the pack: a name mistyped in the tables
// would never be warmed and would decode on the main thread when asked for.
class ScreenPicturesTable : public screens_test::ScreensTest {};

TEST_F(ScreenPicturesTable, EveryNameIsAPictureOfThePack) {
    for (const char* screen : {"HelloWorld", "LevelScreen", "Phase1", "Phase2", "DressupView", "Design"}) {
        std::vector<std::string> names = ScreenPictures::of(screen);
        const std::vector<std::string>& later = ScreenPictures::later(screen);
        names.insert(names.end(), later.begin(), later.end());
        for (int patient = 1; patient <= 4; ++patient) {
            const std::vector<std::string> own = ScreenPictures::ofPatient(screen, patient);
            names.insert(names.end(), own.begin(), own.end());
        }
        for (const std::string& name : names)
            EXPECT_FALSE(stage::FileUtils::getInstance()->fullPathForFilename(name).empty()) << screen << ": " << name;
    }
    // The rooms name their patient; a patient outside 1-4 names nothing.
    EXPECT_FALSE(ScreenPictures::ofPatient("Phase2", 3).empty());
    EXPECT_TRUE(ScreenPictures::ofPatient("Phase2", 0).empty());
    EXPECT_TRUE(ScreenPictures::ofPatient("HelloWorld", 1).empty());
    // The broken bone is warmed for the fracture room coming, but not kept
    // for it once it runs (the X-ray's sprite holds it until it locks).
    auto names = [](bool whileRunning) { return ScreenPictures::ofPatient("Phase2", 2, whileRunning); };
    auto has = [](const std::vector<std::string>& list, const char* name) {
        return std::find(list.begin(), list.end(), name) != list.end();
    };
    EXPECT_TRUE(has(names(false), "XRay_Body_Char2_Broken.png"));
    EXPECT_FALSE(has(names(true), "XRay_Body_Char2_Broken.png"));
    EXPECT_TRUE(has(names(true), "XRay_Body_Char2_Joint.png"));
}
