// The fracture room through the real touch path: the unlock chain, the
// X-ray's drag, limit, release and lock, each bone tool's targets and flags,
// the band-aid chooser and its hand-off, the closing of the view and the
// armed back key.
#include <string>

#include "FractureFixture.h"
#include "InjuryBoard.h"
#include "LevelScreen.h"
#include "PlaySceneChrome.h"
#include "VYNButton.h"
#include "ToolLifeCycle.h"
#include "stage/scene/RenderTexture.h"
#include "stage/testing/AudioEngineProbe.h"

using namespace rooms_test;
using stage::Point;

namespace {

// The alpha of a button whose step is not yet unlocked; an unlocked one has the full 255.
const float kLocked = 150.0f;
const float kUnlocked = 255.0f;

int toolState(Phase2* room, int step) { return room->tools().state(room->recordOf(step)); }

}  // namespace

// Walks the chain from the untouched room. In round i the buttons from i on must be dim and dead;
// then the step before is played and button i alone lights up. Round 0, for instance, locks the
// X-ray, which frees the plucker and leaves the other three dim.
TEST_F(FractureTest, EachButtonStaysDimAndDeadUntilTheStepBeforeIsDone) {
    openRoom();
    harness_.stepSeconds(1.0);
    // This array and the two below share one index: entry i is the step, its button's picture and
    // the action that unlocks it.
    const int steps[] = {Phase2::kPlucker, Phase2::kPakad, Phase2::kSteel, Phase2::kBandage};
    const char* pictures[] = {"Penal_Button_6.png", "Penal_Button_7.png", "Penal_Button_8.png", "Penal_Button_9.png"};
    // What unlocks step i: the X-ray, then each tool in turn.
    const std::function<void()> unlock[] = {[this] { lockXray(); }, [this] { pluckAll(); }, [this] { setBone(); },
                                            [this] { clipBoth(); }};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(pictures[i]);
        for (int later = i; later < 4; ++later) {
            EXPECT_FLOAT_EQ(button(steps[later])->fetchAlpha(), kLocked);
            harness_.tap(centreOf(button(steps[later])));
            EXPECT_EQ(toolState(room, steps[later]), 0) << "a locked button took a touch";
            // A tool that is picked up leaves the empty slot picture on its button, so an
            // unchanged picture is a second sign that the touch was refused.
            EXPECT_EQ(button(steps[later])->getFileName(), pictures[later]);
        }
        unlock[i]();
        // The helpers' assertions return only from the helpers, so without this check the loop
        // would go on after a broken step and report misleading failures.
        if (HasFatalFailure()) return;
        EXPECT_FLOAT_EQ(button(steps[i])->fetchAlpha(), kUnlocked);
        for (int later = i + 1; later < 4; ++later) EXPECT_FLOAT_EQ(button(steps[later])->fetchAlpha(), kLocked);
    }
}

TEST_F(FractureTest, WithAToolOutOrTheBoardOpenNoOtherButtonIsTaken) {
    // Every step done in an earlier visit: all four buttons are unlocked.
    Plucker_Tool_Completed = Pakkad_Tool_Completed = Steel_Tool_Completed = true;
    openRoom();
    harness_.stepSeconds(1.0);
    lockXray();
    pickTool("Penal_Button_7.png");
    ASSERT_EQ(toolState(room, Phase2::kPakad), 1);
    // A second finger, with id 1, presses the steel button while the first one still holds the
    // pakad.
    harness_.touchDown(centreOf(button(Phase2::kSteel)), 1);
    EXPECT_EQ(toolState(room, Phase2::kSteel), 0);
    // The second finger is lifted first, so that the drop below ends the pakad's own touch.
    harness_.touchUp(centreOf(button(Phase2::kSteel)), 1);
    drop();
    harness_.stepSeconds(0.5);
    EXPECT_EQ(toolState(room, Phase2::kPakad), 0);

    harness_.tap(centreOf(room->board().smallBoard()));
    ASSERT_TRUE(room->board().isOpen());
    // The board's dim background takes the touch; the room is busy anyway.
    harness_.tap(centreOf(button(Phase2::kBandage)));
    // The bandage button is unlocked here, so a state of 0 is due to the open board and not to a
    // missing step.
    EXPECT_EQ(toolState(room, Phase2::kBandage), 0);
}

TEST_F(FractureTest, DraggingLeftStopsAtTheLimitAndReleasingPutsTheMachineBack) {
    openRoom();
    harness_.stepSeconds(1.0);
    stage::testing::AudioEngineProbe::clearHistory();
    finger_ = centreOf(xray().handle());
    harness_.touchDown(finger_);
    EXPECT_EQ(xray().Xray_State, 1);
    EXPECT_TRUE(shown(xray().body()));
    // Just right of the limit it follows; further left it keeps that x.
    carryTo(at(346, 800));
    EXPECT_NEAR(xray().handle()->getPositionX(), at(346, 0).x, 0.01);
    carryTo(at(100, 700), 1);
    EXPECT_NEAR(xray().handle()->getPositionX(), at(346, 0).x, 0.01);
    EXPECT_NEAR(xray().handle()->getPositionY(), at(0, 700).y, 0.01);
    EXPECT_NEAR(xray().mask()->getPositionX(), at(346, 0).x, 0.01);
    EXPECT_NEAR(xray().detector()->getPositionY(), at(0, 700).y, 0.01);
    EXPECT_FLOAT_EQ(xray().handle()->getScaleX(), at(1, 0).x);
    drop();

    EXPECT_EQ(xray().Xray_State, 0);
    EXPECT_FALSE(shown(xray().body()));
    unsigned loopId = 0;
    for (const stage::AudioCall& c : stage::testing::AudioEngineProbe::history())
        if (c.kind == stage::AudioCall::Kind::PlayEffect && c.file == "x ray machine.mp3") loopId = c.id;
    bool stopped = false;
    for (const stage::AudioCall& c : stage::testing::AudioEngineProbe::history())
        stopped |= c.kind == stage::AudioCall::Kind::StopEffect && c.id == loopId;
    EXPECT_TRUE(stopped) << "the machine's loop still plays";
    harness_.stepSeconds(0.5);
    EXPECT_NEAR(xray().handle()->getPositionX(), at(687, 0).x, 0.01);
    EXPECT_NEAR(xray().handle()->getPositionY(), at(0, 610).y, 0.01);
    EXPECT_NEAR(xray().handle()->getScaleX(), 0.6f * at(1, 0).x, 1e-4);
    EXPECT_FLOAT_EQ(button(Phase2::kPlucker)->fetchAlpha(), kLocked);
}

// A tool dropped and taken again within its 0.2 s way back stays in the
// hand: the way back stops at the pick-up, so it neither vanishes nor goes
// back to state 0, and the next button stays hidden while the finger is down.
TEST_F(FractureTest, AToolTakenAgainOnItsWayBackStaysUnderTheFinger) {
    Plucker_Tool_Completed = true;
    openRoom();
    harness_.stepSeconds(1.0);
    lockXray();
    const struct {
        const char* button;
        int step;
    } cases[] = {{"Penal_Button_6.png", Phase2::kPlucker}, {"Penal_Button_7.png", Phase2::kPakad}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        stage::Node* tool = room->tools().tool(room->recordOf(c.step)).sprites[0];
        // Away from every target, as far as the tray and the bone ends go.
        useTool(c.button, at(600, 750));
        harness_.stepSeconds(0.05);
        // The button shows the empty slot until the way back would end.
        finger_ = centreOf(button(c.step));
        harness_.touchDown(finger_);
        carryTo(at(650, 800));
        harness_.stepSeconds(0.3);
        EXPECT_EQ(toolState(room, c.step), 1);
        EXPECT_TRUE(shown(tool)) << "the tool vanished from under the finger";
        EXPECT_NEAR(tool->getPositionX(), at(650, 0).x, 0.01);
        EXPECT_FALSE(shown(room->chrome()->nextMenu()));
        drop();
        harness_.stepSeconds(0.3);
        EXPECT_EQ(toolState(room, c.step), 0);
    }
}

// The app going to the background mid-gesture cancels the touch: the dragged
// machine and a carried tool go back as at a lift, the machine's loop stops
// and the next button comes back; the room takes the next finger as usual.
TEST_F(FractureTest, ACancelledTouchEndsTheDragAndTheCarryAsALiftDoes) {
    openRoom();
    harness_.stepSeconds(1.0);
    stage::testing::AudioEngineProbe::clearHistory();
    finger_ = centreOf(xray().handle());
    harness_.touchDown(finger_);
    carryTo(at(600, 700));
    ASSERT_EQ(xray().Xray_State, 1);
    harness_.touchCancel(finger_);
    EXPECT_EQ(xray().Xray_State, 0);
    EXPECT_FALSE(shown(xray().body()));
    EXPECT_TRUE(shown(room->chrome()->nextMenu()));
    bool loopStopped = false;
    for (const stage::AudioCall& c : stage::testing::AudioEngineProbe::history())
        loopStopped |= c.kind == stage::AudioCall::Kind::StopEffect;
    EXPECT_TRUE(loopStopped) << "the machine's loop still plays";
    harness_.stepSeconds(0.5);
    EXPECT_NEAR(xray().handle()->getPositionX(), at(687, 0).x, 0.01);

    lockXray();
    pickTool("Penal_Button_6.png");
    carryTo(at(150, 800));
    ASSERT_EQ(room->plucker().Plucker_State, 1);
    harness_.touchCancel(finger_);
    harness_.stepSeconds(0.3);
    EXPECT_EQ(room->plucker().Plucker_State, 0);
    EXPECT_FALSE(shown(room->plucker().sprite()));
    EXPECT_TRUE(shown(room->chrome()->nextMenu()));
    pickTool("Penal_Button_6.png");
    EXPECT_EQ(room->plucker().Plucker_State, 1) << "the next finger takes the plucker again";
    drop();
}

// Taken again during its 0.5 s way back to rest, the machine stops going
// back: locked over the fracture it stays there at full size, its window
// over the hole.
TEST_F(FractureTest, TheXrayTakenOnItsWayBackStopsGoingBack) {
    openRoom();
    harness_.stepSeconds(1.5);
    finger_ = centreOf(xray().handle());
    harness_.touchDown(finger_);
    carryTo(at(540, 560), 1);
    drop();
    harness_.stepSeconds(0.05);
    finger_ = centreOf(xray().handle());
    harness_.touchDown(finger_);
    carryTo(at(496, 472));
    drop();
    ASSERT_EQ(xray().Xray_State, 2);
    harness_.stepSeconds(0.8);
    for (stage::Node* piece : {static_cast<stage::Node*>(xray().handle()), static_cast<stage::Node*>(xray().mask())}) {
        EXPECT_NEAR(piece->getPositionX(), at(496, 0).x, 0.01);
        EXPECT_NEAR(piece->getPositionY(), at(0, 472).y, 0.01);
    }
    EXPECT_FLOAT_EQ(xray().handle()->getScaleX(), at(1, 0).x) << "shrunk to its rest size";
}

TEST_F(FractureTest, OverTheFractureTheMachineLocksAndStaysAfterTheFingerLifts) {
    openRoom();
    harness_.stepSeconds(1.0);
    ASSERT_EQ(Xray_Vocal, 1);
    stage::testing::AudioEngineProbe::clearHistory();
    lockXray();
    EXPECT_NEAR(xray().handle()->getPositionX(), at(496, 0).x, 0.01);
    EXPECT_NEAR(xray().handle()->getPositionY(), at(0, 472).y, 0.01);
    EXPECT_EQ(audioCount(stage::AudioCall::Kind::StopAllEffects), 1);
    EXPECT_EQ(effectCount("oh the patient has a frecture.mp3"), 1);
    EXPECT_EQ(Xray_Vocal, 2);
    EXPECT_TRUE(room->xray().hasLocked());
    EXPECT_TRUE(shown(injury().splinter(0)) && shown(injury().upperEnd()) && shown(injury().lowerEnd()));
    EXPECT_EQ(xray().body()->getTexture(), byPicture("XRay_Body_Char1.png")->getTexture());
    // Locked: a new touch on the machine and a drag move it no more.
    harness_.drag(centreOf(xray().handle()), at(600, 700));
    EXPECT_EQ(xray().Xray_State, 2);
    EXPECT_NEAR(xray().handle()->getPositionX(), at(496, 0).x, 0.01);
    EXPECT_EQ(effectCount("oh the patient has a frecture.mp3"), 1);
}

TEST_F(FractureTest, ThePluckerTakesWhatItsTipReachesTheLowestSplinterFirst) {
    openRoom();
    harness_.stepSeconds(1.0);
    lockXray();
    stage::testing::AudioEngineProbe::clearHistory();
    pickTool("Penal_Button_6.png");
    // The finger itself on splinter 3 takes nothing: the tip is 90 units higher.
    carryTo(at(600, 300));
    carryTo(centreOf(injury().splinter(2)), 1);
    EXPECT_EQ(room->plucker().Plucker_State, 1);
    // The tip on splinter 3 also touches splinter 1: the lower number wins.
    carryTo(fingerUnder(injury().splinter(2), 90), 1);
    ASSERT_EQ(room->plucker().Plucker_State, 2);
    EXPECT_EQ(room->plucker().heldSplinter, 0);
    EXPECT_FALSE(shown(injury().splinter(0)));
    EXPECT_EQ(effectCount("pluck.mp3"), 1);
    EXPECT_EQ(effectCount("ahh.mp3"), 1);
    harness_.stepSeconds(0.3);
    EXPECT_NEAR(room->plucker().tray()->getPositionX(), at(191, 0).x, 0.01);

    // Lifting the finger while holding leaves the plucker where it is.
    drop();
    EXPECT_EQ(room->plucker().Plucker_State, 2);
    harness_.touchDown(finger_);
    carryTo(fingerUnder(room->plucker().dropZone(), 90));
    EXPECT_EQ(room->plucker().Plucker_State, 1);
    EXPECT_EQ(room->plucker().splinterFlag[0], 1);
    EXPECT_EQ(effectCount("bone piece.mp3"), 1);
    harness_.stepSeconds(1.1);
    EXPECT_LT(room->plucker().tray()->getPositionX(), at(-9000, 0).x) << "the tray did not slide away";
    EXPECT_FALSE(shown(injury().traySplinter(0)));

    // Splinter 2 plays only the pluck.
    carryTo(fingerUnder(injury().splinter(1), 90));
    EXPECT_EQ(room->plucker().heldSplinter, 1);
    EXPECT_EQ(effectCount("ahh.mp3"), 1);
    EXPECT_EQ(effectCount("pluck.mp3"), 2);
    EXPECT_FALSE(Plucker_Tool_Completed);
    EXPECT_FALSE(Injury_Complete[6]);
}

TEST_F(FractureTest, AToolDroppedAwayFromItsTargetGoesBackAndChangesNothing) {
    // Every tool unlocked by an earlier visit; each is let go over the floor.
    Plucker_Tool_Completed = Pakkad_Tool_Completed = Steel_Tool_Completed = true;
    openRoom();
    harness_.stepSeconds(1.0);
    lockXray();
    struct Row {
        const char* button;
        int step;
        Point slot;
    };
    // Each tool carried over the empty floor and let go.
    const Row rows[] = {
        {"Penal_Button_6.png", Phase2::kPlucker, {140, 149}},
        {"Penal_Button_7.png", Phase2::kPakad, {288, 185}},
        {"Penal_Button_8.png", Phase2::kSteel, {445, 179}},
        {"Penal_Button_9.png", Phase2::kBandage, {605, 175}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        stage::Node* tool = room->tools().tool(room->recordOf(row.step)).sprites[0];
        pickTool(row.button);
        ASSERT_EQ(toolState(room, row.step), 1);
        EXPECT_EQ(button(row.step)->getFileName(), ToolPanel::kEmptySlot);
        carryTo(at(650, 420));
        drop();
        EXPECT_EQ(toolState(room, row.step), 0);
        harness_.stepSeconds(0.1);
        const Point slot = at(row.slot.x, row.slot.y), from = at(650, 420);
        EXPECT_TRUE(tool->getPositionX() < from.x && tool->getPositionX() > slot.x) << "not on its way to the slot";
        harness_.stepSeconds(0.3);
        EXPECT_FALSE(shown(tool));
        EXPECT_EQ(button(row.step)->getFileName(), row.button);
    }
    for (int i = 5; i <= 9; ++i) EXPECT_FALSE(Injury_Complete[i]) << i;
    EXPECT_EQ(room->pakad().pakadStep, 0);
    EXPECT_EQ(room->steel().clipFlag[0] + room->steel().clipFlag[1], 0);
    EXPECT_EQ(room->bandage().chooser(), nullptr);
}

TEST_F(FractureTest, ThePakadRestsOnTheBoneUntilItIsTappedThenSetsTheJoint) {
    Plucker_Tool_Completed = true;
    openRoom();
    harness_.stepSeconds(1.0);
    lockXray();
    useTool("Penal_Button_7.png", centreOf(room->pakad().boneEndZone()));
    EXPECT_EQ(room->pakad().Pakad_State, 2);
    harness_.stepSeconds(2.0);
    EXPECT_EQ(room->pakad().Pakad_State, 2) << "lifting the finger sent it back";
    harness_.tap(at(650, 420));
    EXPECT_EQ(room->pakad().pakadStep, 1);
    stage::testing::AudioEngineProbe::clearHistory();
    harness_.tap(centreOf(room->pakad().sprite()));
    EXPECT_EQ(effectCount("plier.mp3"), 1);
    EXPECT_FALSE(Pakkad_Tool_Completed);
    harness_.stepSeconds(0.5);
    EXPECT_TRUE(Pakkad_Tool_Completed);
    EXPECT_TRUE(Injury_Complete[7]);
    EXPECT_TRUE(shown(injury().joint()));
    EXPECT_FALSE(shown(injury().upperEnd()) || shown(injury().lowerEnd()));
    EXPECT_EQ(effectCount("Partical (1).mp3"), 1);
    EXPECT_FLOAT_EQ(button(Phase2::kSteel)->fetchAlpha(), kUnlocked);
}

TEST_F(FractureTest, TheSteelClipSetsOneSitePerPickUpInEitherOrder) {
    Plucker_Tool_Completed = Pakkad_Tool_Completed = true;
    openRoom();
    harness_.stepSeconds(1.0);
    lockXray();
    // From above, the tip reaches site 2 without touching site 1.
    VYNImage* site2 = injury().clipSite(1);
    pickTool("Penal_Button_8.png");
    carryTo(at(282, 800));
    // Aims 30 layout units above the centre of site 2. Aimed at the centre itself, the tip could
    // meet site 1 as well, and the lower number would be taken.
    carryTo(Point(centreOf(site2).x, centreOf(site2).y + at(0, 30).y), 1);
    drop();
    EXPECT_EQ(room->steel().clipFlag[1], 1);
    EXPECT_EQ(room->steel().clipFlag[0], 0);
    harness_.stepSeconds(0.5);
    EXPECT_TRUE(shown(site2));
    // For the second site the clip has to be picked up again, which the tool use below does.
    EXPECT_EQ(toolState(room, Phase2::kSteel), 0) << "the clip is put down after each site";
    // Site 2 alone does not finish the step; both flags are needed, in whichever order they are
    // set.
    EXPECT_FALSE(Steel_Tool_Completed);
    useTool("Penal_Button_8.png", centreOf(injury().clipSite(0)));
    harness_.stepSeconds(0.5);
    EXPECT_TRUE(Steel_Tool_Completed);
    EXPECT_TRUE(Injury_Complete[8]);
    EXPECT_FLOAT_EQ(button(Phase2::kBandage)->fetchAlpha(), kUnlocked);
}

TEST_F(FractureTest, ClosingTheChooserWithoutAChoiceAppliesTheFirstColour) {
    openRoom();
    treatUpToTheBandage();
    BandAidGlobalView* chooser = layBandage();
    ASSERT_NE(chooser, nullptr);
    EXPECT_FLOAT_EQ(chooser->getScale(), 1.0f);
    // The chooser takes every touch: the small board beneath stays shut.
    harness_.tap(centreOf(room->board().smallBoard()));
    EXPECT_FALSE(room->board().isOpen());
    EXPECT_EQ(effectCount("choose your bandage plz.mp3"), 1);
    harness_.tap(centreOf(chooser->closeItem()));
    // Long enough for the chooser's report 1.3 s after the tap and for the room to apply it in the
    // following frame.
    harness_.stepSeconds(1.5);
    // The colour tag counts from 0 and the pictures from 1, so tag 0 gives "Plaster_OnHand_1.png",
    // just as tag 7 gives number 8 in the next test.
    EXPECT_EQ(Bandaid_Color_Tag, 0);
    EXPECT_EQ(injury().plaster()->getTexture(), byPicture("Plaster_OnHand_1.png")->getTexture());
    EXPECT_TRUE(Injury_Complete[9]);
}

TEST_F(FractureTest, ColourSevenReachesTheRoomAfterOnePointThreeSecondsAndTheViewClosesASecondLater) {
    openRoom();
    treatUpToTheBandage();
    BandAidGlobalView* chooser = layBandage();
    ASSERT_NE(chooser, nullptr);
    harness_.tap(centreOf(chooser->colourItem(7)));
    EXPECT_EQ(Bandaid_Color_Tag, 7);
    // 1.3 s after the tap the chooser reports; the room applies it the frame after.
    harness_.stepSeconds(1.2);
    // At 1.2 s nothing may have reached the room yet; the 0.15 s below bring the time to 1.35 s,
    // just past the report.
    EXPECT_FALSE(bandaidSelectionCheck);
    EXPECT_EQ(Bandage_injury_done, 0);
    harness_.stepSeconds(0.15);
    EXPECT_EQ(Bandage_injury_done, 2);
    EXPECT_FALSE(shown(chooser));
    // The chooser is hidden but still a child of the room, so the pointer held here remains usable
    // after the choice.
    EXPECT_EQ(chooser->getParent(), room) << "the chooser stays in the room, hidden";
    EXPECT_TRUE(Xray_Completed);
    EXPECT_TRUE(room->isTouchEnabled());
    EXPECT_TRUE(shown(injury().plaster()));
    EXPECT_EQ(injury().plaster()->getTexture(), byPicture("Plaster_OnHand_8.png")->getTexture());

    // The view closes 1.0 s later, giving step 5 once and hiding the plaster.
    EXPECT_EQ(xray().Xray_State, 2);
    EXPECT_FALSE(Injury_Complete[5]);
    // Counted from the tap this is 2.25 s, just short of the closing at about 2.3 s; the next 0.15
    // s lead to 2.4 s, past it.
    harness_.stepSeconds(0.9);
    EXPECT_EQ(xray().Xray_State, 2);
    harness_.stepSeconds(0.15);
    EXPECT_EQ(xray().Xray_State, 0);
    EXPECT_TRUE(Injury_Complete[5]);
    EXPECT_FALSE(shown(injury().plaster()));

    // After the treatment the machine never locks again, and putting it back
    // again gives step 5 no second time (the flag is cleared to see that).
    Injury_Complete[5] = false;
    finger_ = centreOf(xray().handle());
    harness_.touchDown(finger_);
    carryTo(at(496, 472));
    // The same spot locked the machine before the treatment; now the state stays at 1, plain
    // dragging, and the body shows the joined bone.
    EXPECT_EQ(xray().Xray_State, 1);
    EXPECT_EQ(xray().body()->getTexture(), byPicture("XRay_Body_Char1_Joint.png")->getTexture());
    drop();
    harness_.stepSeconds(1.0);
    EXPECT_EQ(xray().Xray_State, 0);
    // Cleared above and still false after the machine went back, so this return did not set it
    // again.
    EXPECT_FALSE(Injury_Complete[5]);
}

// Opening and closing the board leaves a mark that uses up one back key. The first press must keep
// the room, the second must lead to the level screen.
TEST_F(FractureTest, AfterTheBoardWasClosedTheFirstBackKeyOnlyClearsTheMark) {
    openRoom();
    harness_.stepSeconds(1.0);
    harness_.tap(centreOf(room->board().smallBoard()));
    ASSERT_TRUE(room->board().isOpen());
    harness_.stepSeconds(1.0);
    harness_.tap(centreOf(room->board().closeItem()));
    // The board counts as closed right after the tap, so the back key below meets just the mark
    // and not an open board.
    ASSERT_FALSE(room->board().isOpen());
    harness_.pressBack();
    harness_.stepFrames(2);
    EXPECT_NE(running<Phase2>(), nullptr) << "the first back key left the room";
    harness_.pressBack();
    harness_.stepFrames(2);
    EXPECT_NE(running<LevelScreen>(), nullptr);
}
