// The screen base: create() and scene() build the screen, the touch
// callbacks store the point through the real touch path, and a screen
// changes scene once however many leave requests come in one frame.
#include <gtest/gtest.h>

#include "VYNScreen.h"
#include "VYNTransition.h"
#include "stage/core/Director.h"
#include "stage/scene/Scene.h"
#include "stage/scene/TransitionScene.h"
#include "stage_test/Harness.h"

using stage::testing::Harness;

namespace {

// The tests build a small screen, run its scene in a Harness and then touch it or ask it to leave.
// leaveTo takes a function that builds the next scene, so counting that function's calls shows how
// many leaves really went through. This counter and DemoScreen::failBuild are shared by the whole
// file: the counter is set to zero before it is used, and the flag has to be put back to false or
// later screens would fail to build.
int nextScenesBuilt = 0;
stage::Scene* countedNextScene() {
    ++nextScenesBuilt;
    return stage::Scene::create();
}

class DemoScreen : public VYNScreen<DemoScreen> {
public:
    // Static because init() runs inside create() and scene(), before a test has an object on which
    // to set a flag.
    static bool failBuild;
    bool init() override {
        if (!VYNScreen::init() || failBuild) return false;
        // The touch test depends on this, as its touches go through the harness and not straight
        // to the callbacks.
        setTouchEnabled(true);
        return true;
    }
    using VYNScreen::leaveTo;
};
bool DemoScreen::failBuild = false;

DemoScreen* screenOf(stage::Scene* scene) {
    // Anything but exactly one child gives null, and so does a child of another class; the count
    // is tested first because front() needs a non-empty list.
    return scene && scene->getChildrenCount() == 1 ? dynamic_cast<DemoScreen*>(scene->getChildren().front())
                                                   : nullptr;
}

// Runs a new demo screen's scene and returns the screen (null on failure).
DemoScreen* runDemoScreen(Harness& h, stage::Scene*& scene) {
    scene = DemoScreen::scene();
    h.runScene(scene);
    return screenOf(scene);
}

}  // namespace

TEST(VYNScreenTest, SceneHoldsOneNewScreenAndAFailedBuildLeavesItEmpty) {
    Harness h;
    stage::Scene* scene = DemoScreen::scene();
    ASSERT_NE(screenOf(scene), nullptr);
    // A second call must build another screen, not hand out the first one again.
    EXPECT_NE(screenOf(DemoScreen::scene()), screenOf(scene));

    DemoScreen::failBuild = true;
    EXPECT_EQ(DemoScreen::create(), nullptr);
    stage::Scene* empty = DemoScreen::scene();
    // Reset before the assertion below, because a failing ASSERT leaves the test at once and the
    // flag would stay set for the tests after it.
    DemoScreen::failBuild = false;
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getChildrenCount(), 0u);
    EXPECT_TRUE(h.log().contains("a screen could not be built; its scene stays empty"));
}

TEST(VYNScreenTest, TouchesStoreTheirPointInTheLayersSpace) {
    Harness h;
    stage::Scene* scene = nullptr;
    DemoScreen* screen = runDemoScreen(h, scene);
    ASSERT_NE(screen, nullptr);
    // Down, move and up each overwrite the same stored point, so it is read after each step.
    h.touchDown({40, 60});
    EXPECT_NEAR(screen->fetchLocation().x, 40, 0.5);
    EXPECT_NEAR(screen->fetchLocation().y, 60, 0.5);
    h.touchMove({100, 200});
    EXPECT_NEAR(screen->fetchLocation().y, 200, 0.5);
    h.touchUp({300, 470});
    EXPECT_NEAR(screen->fetchLocation().x, 300, 0.5);
    EXPECT_NEAR(screen->fetchLocation().y, 470, 0.5);
}

TEST(VYNScreenTest, OnlyTheFirstLeaveOfAScreenBuildsAndShowsTheNextScene) {
    struct Case {
        const char* why;
        int transition;
    } cases[] = {
        {"plain replace", -1},
        {"through a fade", VYNTransitionFade},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Harness h;
        stage::Scene* scene = nullptr;
        DemoScreen* screen = runDemoScreen(h, scene);
        ASSERT_NE(screen, nullptr);
        // The counter outlives a round, so without this the second row would start from 1.
        nextScenesBuilt = 0;
        // A negative transition stands for the short call without kind and duration.
        auto leave = [&] {
            return c.transition < 0 ? screen->leaveTo(&countedNextScene)
                                    : screen->leaveTo(&countedNextScene, c.transition, 0.5f);
        };
        EXPECT_TRUE(leave());
        EXPECT_FALSE(leave());
        // The plain form is refused as well, even when the first leave went through a fade, and
        // the count of 1 shows that a refused call does not build a scene.
        EXPECT_FALSE(screen->leaveTo(&countedNextScene));
        EXPECT_EQ(nextScenesBuilt, 1);
        EXPECT_TRUE(screen->fetchLeaving());
        stage::Scene* pending = stage::Director::getInstance()->getNextScene();
        ASSERT_NE(pending, nullptr);
        // The pending scene must be a transition exactly when one was asked for.
        EXPECT_EQ(dynamic_cast<stage::TransitionScene*>(pending) != nullptr, c.transition >= 0);
        // One second outlasts the 0.5 s fade, so either way the old scene is gone.
        h.stepSeconds(1);
        EXPECT_NE(h.runningScene(), scene);
    }
}

TEST(VYNScreenTest, ALeaveWithoutARouteIsReportedAndTheScreenStaysAbleToLeave) {
    Harness h;
    stage::Scene* scene = nullptr;
    DemoScreen* screen = runDemoScreen(h, scene);
    ASSERT_NE(screen, nullptr);
    // A refused leave must not mark the screen as leaving, or the valid request at the end would
    // be turned down too.
    EXPECT_FALSE(screen->leaveTo(nullptr));
    EXPECT_TRUE(h.log().contains("leaveTo without a route; the screen stays"));
    EXPECT_FALSE(screen->fetchLeaving());
    EXPECT_TRUE(screen->leaveTo(&countedNextScene));
}
