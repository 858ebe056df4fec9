// The main menu's share picture, drawn on the headless GL context: it shows
// the menu without the share, sound and play buttons, at full height even
// while the host squeezes the view.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "HelloWorld.h"
#include "ScreensFixture.h"
#include "stage/render/Image.h"
#include "stage/scene/MenuItemSprite.h"
#include "stage/scene/Sprite.h"
#include "stage_test/HeadlessScreen.h"

using stage::testing::Harness;
using stage::testing::HeadlessScreen;

namespace {

// Per channel: the same pictures drawn the same way, on screen and off.
const int kTolerance = 6;

class ShareRender : public screens_test::ScreensTest {
protected:
    void SetUp() override {
        STAGE_SKIP_WITHOUT_GL(gl_.start(), "no headless GL context");
    }
    void TearDown() override { gl_.stop(); }

    stage::Image screen() {
        harness_.stepFrames(1);
        return gl_.read();
    }

    stage::testing::HeadlessScreen gl_;
};

}  // namespace

TEST_F(ShareRender, PictureLeavesOutTheButtonsAndKeepsTheFullHeightUnderASqueeze) {
    harness_.runScene(HelloWorld::scene());
    HelloWorld* menu = running<HelloWorld>();
    ASSERT_NE(menu, nullptr);
    harness_.stepSeconds(3.1);

    // Hold everything still but the siren, whose pictures change on their own.
    menu->unschedule(STAGE_SCHEDULE_SELECTOR(HelloWorld::jellyonplay));
    stage::Sprite* share = Harness::findByPicture(menu, "Share.png");
    stage::Node* sound = Harness::findByPicture(menu, "Main_soundon.png")->getParent();
    stage::Node* play = Harness::findByPicture(menu, "main_play.png")->getParent();
    stage::Sprite* strip = Harness::findByPicture(menu, "main_strip.png");
    const float l = share->getScale();
    for (stage::Node* n : {static_cast<stage::Node*>(strip), play}) n->stopAllActions();
    play->setScale(l);
    stage::Image withButtons = screen();

    // The host squeezes the view to 0.92 of its height, keeping the bottom edge.
    harness_.runningScene()->setAnchorPoint(stage::Point(0.5f, 0.0f));
    harness_.runningScene()->setScaleY(0.92f);
    harness_.touchDown(screens_test::layoutPoint(250, 211 * 0.92f));
    harness_.touchUp(screens_test::layoutPoint(250, 211 * 0.92f));
    ASSERT_EQ(hostCalls_.back(), "SaveImageAndroidJNI");
    EXPECT_FLOAT_EQ(harness_.runningScene()->getScaleY(), 0.92f) << "the squeeze is put back";
    stage::Image saved;
    ASSERT_TRUE(saved.initWithFile(harness_.writableDir() + "/Image_Save.png"));
    ASSERT_EQ(saved.width(), 320);
    ASSERT_EQ(saved.height(), 480);

    // What the picture should be: the unsqueezed menu with the three hidden.
    harness_.runningScene()->setScaleY(1.0f);
    share->stopAllActions();
    share->setScale(l);
    for (stage::Node* n : {static_cast<stage::Node*>(share), sound, play}) n->setVisible(false);
    stage::Image expected = screen();

    // The siren (centre (118, 447) in design points) keeps animating; skip it.
    int worst = 0, wx = 0, wy = 0;
    for (int y = 0; y < 480; y += 2) {
        for (int x = 0; x < 320; x += 2) {
            int yUp = 479 - y;
            if (x > 80 && x < 160 && yUp > 405 && yUp < 490) continue;
            int d = HeadlessScreen::channelDifference(saved, expected, x, y);
            if (d > worst) worst = d, wx = x, wy = yUp;
        }
    }
    EXPECT_LE(worst, kTolerance) << "at design point " << wx << "," << wy;
    // And the buttons were really there on screen.
    EXPECT_GT(HeadlessScreen::channelDifference(withButtons, expected, 104, 479 - 99), 40) << "share";
    EXPECT_GT(HeadlessScreen::channelDifference(withButtons, expected, 167, 479 - 99), 40) << "sound";
}
