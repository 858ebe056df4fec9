// A screen built while its pictures still decode in the background shows
// the same first frame, pixel for pixel, as one built from a cold cache.

#include <gtest/gtest.h>

#include "HelloWorld.h"
#include "LevelScreen.h"
#include "ScreenPictures.h"
#include "ScreensFixture.h"
#include "stage/base/Random.h"
#include "stage/render/Image.h"
#include "stage/render/TextureCache.h"
#include "stage_test/HeadlessScreen.h"

namespace {

class WarmedScreen : public screens_test::ScreensTest {
protected:
    void SetUp() override {
        if (!gl_.start()) GTEST_SKIP() << "no headless GL context";
    }
    void TearDown() override { gl_.stop(); }

    stage::Image firstFrame(stage::Scene* (*build)(), const char* screen, bool warm) {
        stage::TextureCache* cache = stage::TextureCache::getInstance();
        cache->removeAllTextures();
        if (warm) {
            cache->warmImages(ScreenPictures::of(screen));
            EXPECT_GT(cache->warmCount(), 0u);
        }
        stage::Random::getInstance()->seed(7);
        harness_.runScene(build());
        if (warm) {
            EXPECT_LT(cache->warmCount(), ScreenPictures::of(screen).size());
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
    } screens[] = {{"HelloWorld", &HelloWorld::scene}, {"LevelScreen", &LevelScreen::scene}};
    for (const auto& s : screens) {
        SCOPED_TRACE(s.screen);
        stage::Image cold = firstFrame(s.build, s.screen, false);
        stage::Image warm = firstFrame(s.build, s.screen, true);
        ASSERT_EQ(cold.width(), warm.width());
        EXPECT_EQ(cold.data(), warm.data());
    }
}
