// The desktop program's way in: the game's entry points called directly, with
// no JVM, the host played by the bridge's stand-in hook.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameEntry.h"
#include "GameState.h"
#include "ToolkitDemo.h"
#include "stage/base/Log.h"
#include "stage/core/Director.h"
#include "stage/core/GLView.h"
#include "stage/render/Renderer.h"
#include "stage/platform/JniBridge.h"
#include "stage/platform/UserDefault.h"
#include "stage/scene/Scene.h"

TEST(GameEntry, WithoutJvmEarlyInputIsIgnoredAndABadSurfaceSizeFallsBack) {
    char dirTemplate[] = "/tmp/clinic-entry-XXXXXX";
    ASSERT_NE(mkdtemp(dirTemplate), nullptr);
    setenv("STAGE_WRITABLE_DIR", dirTemplate, 1);
    setenv("STAGE_RESOURCE_PATH", CLINIC_RESOURCES_DIR, 0);
    std::vector<std::string> hostCalls;
    stage::JniBridge::setHostStandIn(
        [&](const stage::JniBridge::HostCall& c) { hostCalls.push_back(c.method); });
    stage::LogCapture log;

    // The host's events can come in any order; before the launch they have
    // nothing to act on.
    int ids[] = {1};
    float xs[] = {10.f}, ys[] = {20.f};
    GameEntry::nativeRender();
    GameEntry::nativeTouchesBegin(1, 10.f, 20.f);
    GameEntry::nativeTouchesMove(1, ids, xs, ys);
    GameEntry::nativeTouchesEnd(1, 10.f, 20.f);
    GameEntry::nativeTouchesCancel(1, ids, xs, ys);
    EXPECT_FALSE(GameEntry::nativeKeyDown(4));
    GameEntry::nativeOnPause();
    GameEntry::nativeOnResume();
    EXPECT_FALSE(GameEntry::showScreen("ToolkitDemo"));
    EXPECT_FALSE(GameEntry::isLaunched());
    EXPECT_EQ(log.count("touch before the game was started; ignored"), 4);
    EXPECT_TRUE(log.contains("pause before the game was started; ignored"));
    EXPECT_TRUE(log.contains("showScreen(\"ToolkitDemo\") before the game was started; ignored"));
    EXPECT_TRUE(stage::GLView::getInstance()->queuedInputCount() == 0);

    GameEntry::nativeInit(0, -5);
    EXPECT_TRUE(log.contains("surface of 0x-5 pixels; using 320x480"));
    EXPECT_TRUE(GameEntry::isLaunched());
    EXPECT_EQ(stage::GLView::getInstance()->getFrameSize().width, 320.f);
    EXPECT_EQ(stage::GLView::getInstance()->getFrameSize().height, 480.f);
    const std::vector<std::string> launch = {"call_multilang", "setTrackerWithTrackingId",
                                             "showMore", "mainScreenTrue"};
    EXPECT_EQ(hostCalls, launch);

    // Frames, input and callbacks work from here on.
    GameEntry::nativeRender();
    ASSERT_NE(stage::Director::getInstance()->getRunningScene(), nullptr);
    GameEntry::nativeTouchesBegin(1, 160.f, 240.f);
    GameEntry::nativeTouchesEnd(1, 160.f, 240.f);
    GameEntry::nativeTouchesMove(0, nullptr, nullptr, nullptr);
    EXPECT_TRUE(GameEntry::nativeKeyDown(4));
    EXPECT_FALSE(GameEntry::nativeKeyDown(25));
    GameEntry::nativeRender();
    EXPECT_TRUE(log.contains("ccp(POSX*160,POSY*240)"));
    EXPECT_EQ(hostCalls.back(), "getInstance");

    GameEntry::ScaleMyView("90");
    EXPECT_EQ(ScalePixels, 91.f);
    EXPECT_EQ(stage::UserDefault::getInstance()->getFloatForKey("Scale_Ratio"), 0.92f);
    GameEntry::saveShareCallback();
    EXPECT_TRUE(log.contains("Sharing Done"));

    // A developer's screen by class name; an unknown one leaves the running
    // scene as it is.
    stage::Scene* before = stage::Director::getInstance()->getRunningScene();
    EXPECT_FALSE(GameEntry::showScreen("toolkitdemo"));
    // The list is every screen the directory knows, in its order (rooms
    // join it as they are built).
    std::string known;
    for (const std::string& name : GameEntry::screenNames()) known += (known.empty() ? "" : ", ") + name;
    EXPECT_EQ(known.rfind("SplashActivity, HelloWorld, LevelScreen, Phase1", 0), 0u) << known;
    EXPECT_TRUE(log.contains("showScreen: no screen \"toolkitdemo\" (known: " + known + ")"));
    GameEntry::nativeRender();
    EXPECT_EQ(stage::Director::getInstance()->getRunningScene(), before);
    ASSERT_TRUE(GameEntry::showScreen("ToolkitDemo"));
    GameEntry::nativeRender();
    stage::Scene* shown = stage::Director::getInstance()->getRunningScene();
    ASSERT_NE(shown, before);
    ASSERT_EQ(shown->getChildren().size(), 1u);
    EXPECT_NE(dynamic_cast<ToolkitDemo*>(shown->getChildren().front()), nullptr);

    // A resized surface (a desktop window dragged larger): the frame takes
    // its size and the 320 x 480 window covers it, centred, so the frame's
    // middle is the window's middle and a touch lands where it is seen.
    GameEntry::resizeSurface(0, 600);
    EXPECT_TRUE(log.contains("surface of 0x600 pixels; keeping the frame as it is"));
    GameEntry::resizeSurface(566, 600);
    stage::GLView* view = stage::GLView::getInstance();
    EXPECT_EQ(view->getFrameSize().width, 566.f);
    EXPECT_EQ(view->getFrameSize().height, 600.f);
    const stage::Rect vp = view->getViewPortRect();
    EXPECT_FLOAT_EQ(vp.size.width, 566.f);  // covers: scaled by 566 / 320, taller than the frame
    EXPECT_NEAR(vp.origin.y, (600.f - 480.f * 566.f / 320.f) / 2, 0.01);
    ASSERT_NE(stage::Director::getInstance()->getRenderer(), nullptr);
    EXPECT_EQ(stage::Director::getInstance()->getRenderer()->frameWidth(), 566);
    EXPECT_EQ(stage::Director::getInstance()->getRenderer()->frameHeight(), 600);
    const stage::Point middle = view->frameToDesign(stage::Point(283.f, 300.f));
    EXPECT_FLOAT_EQ(middle.x, 160.f);
    EXPECT_FLOAT_EQ(middle.y, 240.f);
    GameEntry::nativeRender();

    // A second init is the GL context coming back: no second launch.
    hostCalls.clear();
    GameEntry::nativeInit(320, 480);
    EXPECT_TRUE(hostCalls.empty());
    stage::JniBridge::setHostStandIn(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(dirTemplate, ec);
}
