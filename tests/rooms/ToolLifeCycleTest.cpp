// The tool life cycle on the stand-in room's two tools: pick-up, carry, use
// with or without the layer's touches, finish, one-time step completion, a
// drop outside, the busy rule, locked buttons, and both hit rules.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

#include "RoomFixture.h"
#include "StandInRoom.h"
#include "VYNButton.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/ParticleSystem.h"
#include "stage/testing/AudioEngineProbe.h"

using rooms_test::DiagnosisStandIn;
using rooms_test::FractureStandIn;

using rooms_test::kSx;
using rooms_test::kSy;

namespace {

class LifeCycleTest : public rooms_test::RoomTest {
protected:
    void SetUp() override {
        room = open<DiagnosisStandIn>();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use room
        // without checking it.
        ASSERT_NE(room, nullptr);
    }
    // Compares texture pointers from the shared cache, so it tells which picture the button shows
    // now, not which one it was created with.
    bool buttonShows(int slot, const std::string& picture) const {
        return room->panel_->button(slot)->getTexture() == stage::TextureCache::getInstance()->textureForKey(picture);
    }
    DiagnosisStandIn* room = nullptr;
};

// One row per stand-in tool: its button, where its target is, and how it
// differs.
struct ToolRow {
    // One index serves the panel slot, the sprite, the counters and Injury_Complete alike.
    int index;
    // Used both to find the button and to check that its picture comes back after use.
    const char* button;
    float targetX, targetY;  // layout units
    bool touchesOff;
    bool reacts;
    const char* why;
};
const ToolRow kTools[] = {
    {0, "Penal_Button_1.png", 300, 500, true, true, "boxes meet; touches off while in use; a sad face"},
    {1, "Penal_Button_2.png", 300, 300, false, false, "the target point in the probe; touches stay on; no face"},
};

// Returns a reference to the room's own field. Any index but 0 gives state1, so a third tool would
// need its own case here.
int& stateOf(DiagnosisStandIn* room, int index) { return index == 0 ? room->state0 : room->state1; }

}  // namespace

TEST_F(LifeCycleTest, EveryToolGoesFromPickUpThroughUseToFinishAndCompletesItsStepOnce) {
    for (const ToolRow& tool : kTools) {
        SCOPED_TRACE(tool.why);
        // Each row gets a newly opened room, and the history is cleared after opening, so the
        // exact sound counts below start from zero.
        room = open<DiagnosisStandIn>();
        stage::testing::AudioEngineProbe::clearHistory();

        // Pick-up.
        pickTool(tool.button);
        EXPECT_EQ(stateOf(room, tool.index), 1);
        EXPECT_EQ(effectCount("shop & more.mp3"), 1);
        EXPECT_TRUE(buttonShows(tool.index, "Penal_Blank_Button.png"));
        EXPECT_TRUE(shown(room->sprite[tool.index]));
        EXPECT_FALSE(shown(room->chrome_->nextMenu()));
        EXPECT_EQ(room->panel_->Hint_Index, tool.index);
        EXPECT_FALSE(room->patient_->isScheduled(CharacterTimer::RandomExpression));
        // Picking up either tool stops the random faces, but only the tool that reacts schedules
        // the return to a normal one.
        EXPECT_EQ(room->patient_->isScheduled(CharacterTimer::NormalExpression), tool.reacts);

        // Carry: the tool follows the finger; the target is met on the way.
        carryTo(at(tool.targetX, tool.targetY));
        // The finger is still down here: meeting the target starts the use, not letting go.
        EXPECT_EQ(stateOf(room, tool.index), 2);
        EXPECT_EQ(room->uses[tool.index], 1);
        EXPECT_EQ(room->isTouchEnabled(), !tool.touchesOff);
        drop();
        EXPECT_EQ(stateOf(room, tool.index), 2) << "a tool in use is not given back";
        harness_.stepSeconds(0.5);
        EXPECT_NEAR(room->panel_->hint(tool.index)->getScaleY(), kSy, 1e-3) << "hint grown in";

        // Finish and completion.
        harness_.stepSeconds(0.6);
        // 0.5 s and 0.6 s have passed since the drop, enough for the use to finish.
        EXPECT_EQ(stateOf(room, tool.index), 0);
        EXPECT_FALSE(shown(room->sprite[tool.index]));
        EXPECT_GT(room->sprite[tool.index]->getPositionX(), 10000);
        EXPECT_TRUE(buttonShows(tool.index, tool.button));
        EXPECT_TRUE(shown(room->chrome_->nextMenu()));
        EXPECT_TRUE(room->isTouchEnabled());
        EXPECT_TRUE(room->patient_->isScheduled(CharacterTimer::RandomExpression));
        EXPECT_TRUE(Injury_Complete[tool.index]);
        // The flag alone could not reveal a repeated completion; the counter can.
        EXPECT_EQ(room->completions[tool.index], 1);
        EXPECT_EQ(effectCount("Partical (1).mp3"), 1);
        EXPECT_TRUE(room->completion_->isActive());
        harness_.stepSeconds(0.3);
        // The hint collapses in height only, which is why its width is still checked against kSx.
        EXPECT_FLOAT_EQ(room->panel_->hint(tool.index)->getScaleY(), 0) << "hint collapsed";
        EXPECT_FLOAT_EQ(room->panel_->hint(tool.index)->getScaleX(), kSx);

        // Again at once: the whole use, no second completion.
        harness_.stepSeconds(2.0);
        useTool(tool.button, at(tool.targetX, tool.targetY));
        harness_.stepSeconds(1.2);
        EXPECT_EQ(room->uses[tool.index], 2);
        EXPECT_EQ(stateOf(room, tool.index), 0);
        EXPECT_EQ(room->completions[tool.index], 1);
        EXPECT_EQ(effectCount("Partical (1).mp3"), 1);
    }
}

TEST_F(LifeCycleTest, ADropOutsideGivesTheToolBackWithoutEffect) {
    pickTool("Penal_Button_1.png");
    carryTo(at(600, 100));
    drop();
    EXPECT_EQ(room->state0, 0);
    EXPECT_EQ(room->uses[0], 0);
    EXPECT_TRUE(buttonShows(0, "Penal_Button_1.png"));
    EXPECT_TRUE(shown(room->chrome_->nextMenu()));
    EXPECT_FALSE(Injury_Complete[0]);
    // Lets time pass so that a delayed completion sound would be counted too.
    harness_.stepSeconds(1.0);
    EXPECT_EQ(effectCount("Partical (1).mp3"), 0);
}

TEST_F(LifeCycleTest, GiveBackToSlotMovesHidesFinishesAndParks) {
    pickTool("Penal_Button_1.png");
    carryTo(at(600, 100));
    // Called while the finger is still down. The state and the next menu change at once, whereas
    // the sprite and button wait for the move to end, between 0.1 s and 0.25 s later.
    room->tools_->giveBackToSlot(0, stage::Point(140, 149));
    EXPECT_EQ(room->state0, 0);
    EXPECT_TRUE(shown(room->chrome_->nextMenu()));
    harness_.stepSeconds(0.1);
    EXPECT_TRUE(shown(room->sprite[0]));
    EXPECT_TRUE(buttonShows(0, "Penal_Blank_Button.png")) << "still on its way back";
    harness_.stepSeconds(0.15);
    EXPECT_FALSE(shown(room->sprite[0]));
    EXPECT_TRUE(buttonShows(0, "Penal_Button_1.png"));
    EXPECT_GT(room->sprite[0]->getPositionX(), 10000);
    // No drop() came before, so the finger is lifted here.
    harness_.touchUp(finger());
}

TEST_F(LifeCycleTest, OneToolAtATime) {
    pickTool("Penal_Button_1.png");
    harness_.touchDown(centreOf(room->panel_->button(1)), 1);  // a second finger on the other button
    EXPECT_EQ(room->state1, 0);
    carryTo(at(300, 500));  // in use now: still busy
    drop();
    // Refused in state 2 as well as in state 1, which the second finger tried above.
    pickTool("Penal_Button_2.png");
    EXPECT_EQ(room->state1, 0);
    drop();
    harness_.touchUp(centreOf(room->panel_->button(1)), 1);
    harness_.stepSeconds(1.1);
    pickTool("Penal_Button_2.png");
    EXPECT_EQ(room->state1, 1) << "free again once the first tool has finished";
}

TEST_F(LifeCycleTest, LockedButtonsAreDimAndIgnoreTouches) {
    FractureStandIn* fracture = open<FractureStandIn>();
    EXPECT_TRUE(fracture->panel_->isLocked(0));
    EXPECT_EQ(fracture->panel_->button(0)->getOpacity(), 150);
    // The room's flag and the panel's lock are set separately, so the test keeps them in agreement
    // before each pick-up.
    fracture->unlocked = false;
    pickTool("Penal_Button_1.png");
    drop();
    EXPECT_EQ(fracture->state0, 0);
    EXPECT_EQ(effectCount("shop & more.mp3"), 0);
    fracture->panel_->setLocked(0, false);
    fracture->unlocked = true;
    // No time is stepped after setLocked, so the full opacity must return at once.
    EXPECT_EQ(fracture->panel_->button(0)->getOpacity(), 255);
    pickTool("Penal_Button_1.png");
    EXPECT_EQ(fracture->state0, 1);
    drop();
}

TEST_F(LifeCycleTest, HitRules) {
    // The probe and the targets are "hidden.png" (80 × 80 pixels) at 0.3 u:
    // about 10.6 design points square.
    const float half = 80 * 0.3f * (kSx + kSy) * 0.5f * 0.5f;
    const stage::Point box = at(300, 500), point = at(300, 300);
    struct Row {
        int tool;
        stage::Point probe;
        bool reached;
        const char* why;
    };
    // With half about 5.3, equal boxes touch when their centres are 10.6 apart: 10.5 hits and 11.1
    // misses. The corner row moves about 8.0 on both axes, a distance of 11.3, so a round hit area
    // of radius 10.6 would fail it. For tool 1 the limit is 5.3: 5.2 hits and 5.8 misses, although
    // boxes would still overlap there.
    const Row rows[] = {
        {0, stage::Point(box.x + 2 * half - 0.1f, box.y), true, "boxes overlap by a sliver"},
        {0, stage::Point(box.x + 2 * half + 0.5f, box.y), false, "boxes apart"},
        {0, stage::Point(box.x + 1.5f * half, box.y - 1.5f * half), true, "corners overlap"},
        {1, stage::Point(point.x + half - 0.1f, point.y), true, "target point just inside the probe"},
        {1, stage::Point(point.x + half + 0.5f, point.y), false, "boxes meet, but the point is outside the probe"},
    };
    for (const Row& row : rows) {
        // Places the tool without a pick-up or a time step, so each row tests the hit rule alone.
        room->tools_->follow(row.tool, row.probe);
        EXPECT_EQ(room->tools_->reached(row.tool), row.reached) << row.why;
    }
}

// The rooms' finder: a picture that is not in the room fails the test with
// its name, and the test goes on (its next steps use what it was given).
TEST_F(LifeCycleTest, APictureThatIsNotInTheRoomFailsWithItsNameAndTheTestGoesOn) {
    testing::TestPartResultArray failures;
    // Starts at a value that centreOf should not return, so the (0, 0) check below proves that the
    // call ran and gave a result.
    stage::Point centre(-1, -1);
    {
        // Collects failures inside this block instead of failing the test. Its destructor restores
        // normal reporting, so the checks after the block count again.
        testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        stage::Sprite* missing = byPicture("No_Such_Picture.png");
        centre = centreOf(missing);
    }
    // Fatal, because the next lines read result 0.
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures.GetTestPartResult(0).nonfatally_failed());
    EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find("No_Such_Picture.png"), std::string::npos);
    EXPECT_EQ(centre, stage::Point(0, 0));
    // The counterpart: a picture that is present is found, with normal reporting back in force.
    EXPECT_NE(byPicture("Penal_Button_1.png"), nullptr);
}
