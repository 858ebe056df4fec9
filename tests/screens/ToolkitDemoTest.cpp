// The toolkit demo screen: built through the screen-class convention, its
// strip and menu answer the real touch path, and it draws on the headless GL
// context. With TOOLKIT_DEMO_SCREENSHOT=<path> the drawn frame is also saved
// there as a PNG.
#include <gtest/gtest.h>

#include <cstdlib>

#include "GameState.h"
#include "ToolkitDemo.h"
#include "VYNProgressTimerMulti.h"
#include "VYNScroll.h"
#include "VYNScrollingMenu.h"
#include "stage/core/HostSurface.h"
#include "stage/render/Image.h"
#include "stage/render/Renderer.h"
#include "stage/scene/ParticleSystem.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Sprite.h"
#include "stage_test/Harness.h"
#include "stage_test/HeadlessScreen.h"

using stage::Point;
using stage::testing::Harness;

namespace {

ToolkitDemo* demoOf(stage::Scene* scene) {
    return scene && scene->getChildrenCount() == 1 ? dynamic_cast<ToolkitDemo*>(scene->getChildren()[0]) : nullptr;
}

}  // namespace

TEST(ToolkitDemoTest, SceneHoldsTheDemoLayerWithEveryPiece) {
    Harness h;
    stage::Scene* scene = ToolkitDemo::scene();
    h.runScene(scene);
    ToolkitDemo* demo = demoOf(scene);
    ASSERT_NE(demo, nullptr);
    EXPECT_EQ(demo->fetchStrip()->fetchCount(), 10);
    EXPECT_EQ(demo->fetchSideMenu()->getChildrenCount(), 5u);
    EXPECT_EQ(demo->fetchProgress()->fetchStates().size(), 3u);
    EXPECT_TRUE(demo->fetchParticle()->isActive());

    // The bar climbs a percent every 0.05 s and changes picture past 40.
    h.stepSeconds(2.1);
    EXPECT_GT(demo->fetchProgress()->getPercentage(), 40);
    EXPECT_EQ(demo->fetchProgress()->fetchCurrentKey(), 1);
}

TEST(ToolkitDemoTest, TappingAStripItemDropsACopyWhereTheFingerWasLifted) {
    Harness h;
    stage::Scene* scene = ToolkitDemo::scene();
    h.runScene(scene);
    ToolkitDemo* demo = demoOf(scene);
    ASSERT_NE(demo, nullptr);
    stage::Node* first = demo->fetchStrip()->fetchMenu()->getChildren()[0];
    Point at = first->getParent()->convertToWorldSpace(first->getPosition());
    h.tap(at);
    EXPECT_EQ(demo->fetchStickerCount(), 1);
    EXPECT_FLOAT_EQ(getposX, at.x);
    EXPECT_FLOAT_EQ(getposY, at.y);
    EXPECT_NE(demo->getChildByTag(ToolkitDemo::kStickerTag), nullptr);

    // The side menu's second button pages the strip to its right end.
    stage::Node* next = demo->fetchSideMenu()->getChildByTag(102);
    ASSERT_NE(next, nullptr);
    h.tap(demo->fetchSideMenu()->convertToWorldSpace(next->getPosition()));
    h.stepSeconds(0.2);
    EXPECT_NEAR(demo->fetchStrip()->fetchMenu()->getPositionX(), 320 - demo->fetchStrip()->fetchHalfLength(), 1e-3);
}

TEST(ToolkitDemoTest, DrawsOnTheHeadlessContext) {
    Harness h;
    stage::HostSurface::attach(320, 480, stage::Size(320, 480));
    stage::Renderer* renderer = stage::HostSurface::renderer();
    if (!renderer) stage::HostSurface::detach();
    STAGE_SKIP_WITHOUT_GL(renderer != nullptr, "no GL on this machine");
    stage::Scene* scene = ToolkitDemo::scene();
    h.runScene(scene);
    ToolkitDemo* demo = demoOf(scene);
    ASSERT_NE(demo, nullptr);
    demo->fetchParticle()->setRandomSeed(7);
    h.stepSeconds(3.0);  // the bar well into its middle state, stars out
    stage::Image shot;
    ASSERT_TRUE(renderer->readScreen(shot));
    ASSERT_EQ(shot.width(), 320);
    ASSERT_EQ(shot.height(), 480);

    // Not one flat colour: the pieces are drawn over the background.
    int differing = 0;
    const auto& px = shot.data();
    for (size_t i = 4; i < px.size(); i += 4) {
        if (px[i] != px[0] || px[i + 1] != px[1] || px[i + 2] != px[2]) ++differing;
    }
    EXPECT_GT(differing, 1000);

    if (const char* path = std::getenv("TOOLKIT_DEMO_SCREENSHOT")) {
        EXPECT_TRUE(shot.saveToFile(path, false));
    }
    stage::HostSurface::detach();
}
