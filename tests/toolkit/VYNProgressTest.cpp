// The multi-state progress timer's choice of picture, the ready-made bar and
// the one-call particle emitter.
#include <gtest/gtest.h>

#include <string>

#include "ToolkitFixtures.h"
#include "VYNParticle.h"
#include "VYNProgressBar.h"
#include "VYNProgressTimerMulti.h"
#include "stage/scene/ParticleSystem.h"
#include "stage/scene/Sprite.h"

using stage::Point;
using toolkit_test::ToolkitScene;

namespace {

// Each state gets a picture file of its own, so the file name of the timer's sprite tells which
// state is in use. States receive keys from 0 in the order they are added, and the key is -1
// before the first. A value set on the timer first decides the state by its range and is then
// shown limited to 0 to 100. The pictures go into the harness's scratch folder, so this object has
// to exist before a timer loads them.
struct Pictures : ToolkitScene {
    Pictures() {
        const std::string& dir = harness.writableDir();
        toolkit_test::writeSolid(dir, "state_a.png", 8, 20, {255, 0, 0, 255});
        toolkit_test::writeSolid(dir, "state_b.png", 8, 20, {0, 255, 0, 255});
        toolkit_test::writeSolid(dir, "state_c.png", 8, 20, {0, 0, 255, 255});
    }
};

// The picture the timer shows now.
std::string shown(const VYNProgressTimerMulti* timer) {
    // A timer without states has no sprite, so the pointer is tested before its file name is asked
    // for.
    return timer->getSprite() ? timer->getSprite()->getFileName() : "";
}

}  // namespace

TEST(VYNProgressTimerMultiTest, TheFirstStateIsInUseAndTheTimerDrawsItsOwnSpriteOfIt) {
    Pictures f;
    VYNProgressTimerMulti* timer = VYNProgressTimerMulti::create();
    EXPECT_EQ(timer->fetchCurrentKey(), -1);
    EXPECT_EQ(timer->getSprite(), nullptr);
    // The last argument is the opacity of the state's sprite; the next state leaves it out and
    // gets 255.
    timer->addState(0, 50, "state_a.png", 128);
    timer->addState(50, 100, "state_b.png");
    EXPECT_EQ(timer->fetchCurrentKey(), 0);
    EXPECT_FLOAT_EQ(timer->fetchCurrentLow(), 0);
    EXPECT_FLOAT_EQ(timer->fetchCurrentHigh(), 50);
    EXPECT_EQ(shown(timer), "state_a.png");
    // Both show the same picture but are separate objects, so the timer's sprite cannot be used to
    // reach the one stored with the state.
    EXPECT_NE(timer->getSprite(), timer->fetchStates().at(0).sprite);
    EXPECT_EQ(timer->fetchStates().at(0).sprite->getOpacity(), 128);
    EXPECT_EQ(timer->fetchStates().at(1).sprite->getOpacity(), 255);
}

TEST(VYNProgressTimerMultiTest, PicksTheLastMatchingStateOnlyWhenLeavingTheRangeInUse) {
    Pictures f;
    VYNProgressTimerMulti* timer = VYNProgressTimerMulti::create();
    timer->addState(60, 100, "state_c.png");  // key 0, in use: [60, 100]
    timer->addState(0, 50, "state_a.png");    // key 1
    timer->addState(50, 100, "state_b.png");  // key 2

    struct Step {
        const char* why;
        float set;
        const char* picture;
        int key;
        float percentage;
    };
    const Step steps[] = {
        {"inside [60, 100]: no change although key 2 covers it", 80, "state_c.png", 0, 80},
        {"50 leaves [60, 100]: keys 1 and 2 both hold it, 2 wins", 50, "state_b.png", 2, 50},
        {"30 leaves [50, 100]: back to key 1", 30, "state_a.png", 1, 30},
        {"50 is inside [0, 50]: stays on key 1", 50, "state_a.png", 1, 50},
        {"70 leaves [0, 50]: keys 0 and 2 hold it, 2 wins", 70, "state_b.png", 2, 70},
        {"120 leaves [50, 100] but no state holds it: kept, shown as 100", 120, "state_b.png", 2, 100},
        {"-5: key 1 does not hold it either, shown as 0", -5, "state_b.png", 2, 0},
    };
    // The order of the steps matters, since each starts from the range the last one left in use.
    // That is why 50 gives key 2 when coming from [60, 100] but key 1 when coming from [0, 50].
    for (const Step& s : steps) {
        SCOPED_TRACE(s.why);
        // Ranges are compared with the value as given, not as limited: -5 limited to 0 would fall
        // in [0, 50] and switch to key 1, yet key 2 stays.
        timer->setPercentage(s.set);
        EXPECT_EQ(shown(timer), s.picture);
        EXPECT_EQ(timer->fetchCurrentKey(), s.key);
        EXPECT_FLOAT_EQ(timer->getPercentage(), s.percentage);
    }
    // A state whose range reaches past 100 is chosen by 120.
    timer->addState(100, 200, "state_a.png");
    // 150 is outside [50, 100], and only the new state, key 3, holds it; the percentage shown
    // still stops at 100.
    timer->setPercentage(150);
    EXPECT_EQ(timer->fetchCurrentKey(), 3);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 100);
}

TEST(VYNProgressBarTest, IsAnUprightBarAtTheLayoutScaleOwnedByTheCaller) {
    Pictures f;
    // The numbers are the state's range, 0 to 100, and the starting percentage, 56.
    VYNProgressTimerMulti* bar = VYNProgressBar::addProgressBar("state_a.png", 0, 100, 56, Point(40, 300));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getParent(), nullptr);
    EXPECT_EQ(bar->getType(), stage::ProgressTimer::Type::Bar);
    // The bar changes along its own x axis only; the rotation of 90 degrees turns that axis
    // upright.
    EXPECT_EQ(bar->getBarChangeRate(), Point(1, 0));
    EXPECT_EQ(bar->getMidpoint(), Point(1, 1));
    EXPECT_FLOAT_EQ(bar->getRotation(), 90);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 56);
    // This is the uniform layout scale for a 320 by 480 window: (320 / 768 + 480 / 1024) / 2 =
    // 0.442708, the same on both axes.
    EXPECT_NEAR(bar->getScaleX(), 0.442708, 1e-5);
    EXPECT_NEAR(bar->getScaleY(), 0.442708, 1e-5);
    EXPECT_EQ(bar->getPosition(), Point(40, 300));
    EXPECT_EQ(shown(bar), "state_a.png");
    // Survives the end of the frame: the caller holds the only reference.
    f.harness.stepFrames(2);
    EXPECT_EQ(bar->referenceCount(), 1u);
    // The bar was given no parent, so nothing else would free it.
    bar->release();
}

TEST(VYNParticleTest, AddsAnEmitterAtThePointAndChangeOnlyReports) {
    ToolkitScene f;
    stage::ParticleSystem* stars = VYNParticle::particleAdd(f.scene, "starsExplosion.plist", 100, 200);
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(stars->getParent(), f.scene);
    EXPECT_EQ(stars->getPosition(), Point(100, 200));
    EXPECT_TRUE(stars->isActive());
    // Particles come out as frames pass, so the count is taken only after some have been stepped.
    f.harness.stepFrames(10);
    EXPECT_GT(stars->getParticleCount(), 0);

    // A missing file still gives a harmless, empty emitter in place.
    stage::ParticleSystem* none = VYNParticle::particleAdd(f.scene, "no_such_particle.plist", 10, 10);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->getParent(), f.scene);
    f.harness.stepFrames(5);
    EXPECT_EQ(none->getParticleCount(), 0);

    VYNParticle::particleChange("starsExplosion.plist");
    EXPECT_TRUE(f.harness.log().contains("Assert failed: VYNParticle: particle change not implemented."));
}
