// The diagnosis room through the real touch path: the life cycle of every
// tool (one table, a row per tool), a drop outside, the busy rule, the
// injection's plunger, the opening sequence with the touches it ignores, the
// next button with nothing done, a room built after the dust was already
// removed, and how far from its target each tool's finger may be.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "BloodPressure.h"
#include "ECGMachine.h"
#include "Injection.h"
#include "InjuryBoard.h"
#include "LevelScreen.h"
#include "OpeningSequence.h"
#include "PatientCharacter.h"
#include "Phase1.h"
#include "PlaySceneChrome.h"
#include "RoomFixture.h"
#include "Syrup.h"
#include "Thermometer.h"
#include "ToolLifeCycle.h"
#include "ToolPanel.h"
#include "VYNButton.h"
#include "VYNButtonImage.h"
#include "VYNImage.h"
#include "VYNLayer.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/ProgressTimer.h"
#include "stage/testing/AudioEngineProbe.h"

using stage::Point;

namespace {

const float kSx = 320.0f / 768, kSy = 480.0f / 1024;

// The sounds a tool makes, in the order they start (the patient's voice
// lines, which the tests do not choose, left out).
const std::set<std::string> kToolSounds = {
    "shop & more.mp3",  "ahh temperature.mp3", "thermometer.mp3",  "cyrup.mp3",
    "lets check the heart beat.mp3", "heart beat.mp3", "blood pressure.mp3", "its bit higher.mp3",
    "injection.mp3",    "i hope it helps me.mp3", "Partical (1).mp3"};

// One row per tool: where its finger goes, how it is used there, how long
// the use lasts, whether the room takes touches meanwhile, and what it sounds
// like when it completes its step.
struct ToolCase {
    const char* name;
    int tool;
    std::function<int(Phase1*)> state;
    // The finger's destination: the probe then meets the target.
    std::function<Point(Phase1*)> target;
    float useSeconds;
    bool touchesOff;
    std::vector<std::string> sounds;
};

int thermometerState(Phase1* r) { return r->thermometer()->Thermometer_State; }
int syrupState(Phase1* r) { return r->syrup()->Syrup_State; }
int ecgState(Phase1* r) { return r->ecgMachine()->ECGMachine_State; }
int pressureState(Phase1* r) { return r->bloodPressure()->BloodPressure_State; }
int injectionState(Phase1* r) { return r->injection()->Injection_State; }

class DiagnosisRoom : public rooms_test::RoomTest {
protected:
    // The room with its touches on; `clean`: the opening already done in
    // this treatment, so the panel is in view at once.
    Phase1* openRoom(bool clean = true) {
        Dust_Removed = clean;
        room = open<Phase1>();
        EXPECT_NE(room, nullptr);
        harness_.stepSeconds(1.05);
        stage::testing::AudioEngineProbe::clearHistory();
        return room;
    }

    std::vector<std::string> toolSounds() const {
        std::vector<std::string> out;
        for (const stage::AudioCall& c : stage::testing::AudioEngineProbe::history())
            if (c.kind == stage::AudioCall::Kind::PlayEffect && kToolSounds.count(c.file)) out.push_back(c.file);
        return out;
    }
    bool buttonShows(int tool, const std::string& picture) const {
        return room->panel()->button(tool)->getTexture() ==
               stage::TextureCache::getInstance()->textureForKey(picture);
    }
    // A finger down on a tool's button.
    void pick(int tool) { pickTool(kButtonPictures[tool]); }
    // The plunger pushed by `moves` moves straight up, the finger then lifted.
    void pushPlunger(const Point& from, int moves) {
        harness_.touchDown(from);
        for (int i = 1; i <= moves; ++i) harness_.touchMove(Point(from.x, from.y + 2.0f * i));
        harness_.touchUp(Point(from.x, from.y + 2.0f * moves));
    }
    // Injection in the arm: picked and carried to the mark, finger lifted.
    void syringeIntoArm() {
        pick(Phase1::kInjection);
        carryTo(injectionTarget(room));
        drop();
        ASSERT_EQ(room->injection()->Injection_State, 2);
    }
    static Point injectionTarget(Phase1* r) {
        const Point mark = centreOf(r->injection()->mark());
        return Point(mark.x, mark.y - 130 * kSy);
    }

    static const std::vector<ToolCase>& toolCases();
    static const char* const kButtonPictures[Phase1::kTools];
    Phase1* room = nullptr;
};

const char* const DiagnosisRoom::kButtonPictures[Phase1::kTools] = {
    "Penal_Button_1.png", "Penal_Button_2.png", "Penal_Button_3.png", "Penal_Button_4.png", "Penal_Button_5.png"};

const std::vector<ToolCase>& DiagnosisRoom::toolCases() {
    static const std::vector<ToolCase> cases = {
        {"thermometer", Phase1::kThermometer, thermometerState,
         [](Phase1* r) { return centreOf(r->thermometer()->mouthTarget()); }, 3.0f, true,
         {"shop & more.mp3", "ahh temperature.mp3", "thermometer.mp3", "Partical (1).mp3"}},
        // The dose hangs 61 layout units left of the finger.
        {"syrup", Phase1::kSyrup, syrupState,
         [](Phase1* r) {
             const Point lips = centreOf(r->patient()->part(CharacterPart::Lips));
             return Point(lips.x + 61 * kSx, lips.y);
         },
         1.8f, false, {"shop & more.mp3", "cyrup.mp3", "Partical (1).mp3"}},
        {"ECG machine", Phase1::kECGMachine, ecgState,
         [](Phase1* r) { return centreOf(r->ecgMachine()->chestTarget()); }, 3.0f, true,
         {"lets check the heart beat.mp3", "shop & more.mp3", "heart beat.mp3", "Partical (1).mp3"}},
        {"blood-pressure machine", Phase1::kBloodPressure, pressureState,
         [](Phase1* r) { return centreOf(r->bloodPressure()->armTarget()); }, 4.2f, true,
         {"shop & more.mp3", "blood pressure.mp3", "its bit higher.mp3", "Partical (1).mp3"}},
        // In the arm it waits; twelve pushes straight up inject.
        {"injection", Phase1::kInjection, injectionState, injectionTarget, 0.0f, false,
         {"shop & more.mp3", "injection.mp3", "i hope it helps me.mp3", "Partical (1).mp3"}},
    };
    return cases;
}

}  // namespace

TEST_F(DiagnosisRoom, EveryToolCompletesItsStepOnceAndIsCelebratedOnce) {
    for (const ToolCase& c : toolCases()) {
        SCOPED_TRACE(c.name);
        openRoom();
        for (int use = 1; use <= 2; ++use) {
            SCOPED_TRACE(use == 1 ? "first use" : "second use");
            stage::testing::AudioEngineProbe::clearHistory();
            pick(c.tool);
            EXPECT_EQ(c.state(room), 1);
            EXPECT_TRUE(buttonShows(c.tool, ToolPanel::kEmptySlot));
            EXPECT_FALSE(shown(room->chrome()->nextMenu())) << "the next button hides while a tool is out";
            carryTo(c.target(room));
            EXPECT_EQ(c.state(room), 2) << "the probe meets the target";
            EXPECT_EQ(room->isTouchEnabled(), !c.touchesOff);
            drop();
            if (c.tool == Phase1::kInjection) {
                EXPECT_EQ(c.state(room), 2) << "the syringe waits in the arm";
                pushPlunger(centreOf(room->injection()->plungerTarget()), 12);
            }
            harness_.stepSeconds(c.useSeconds + 0.1);
            EXPECT_EQ(c.state(room), 0);
            EXPECT_TRUE(room->isTouchEnabled());
            EXPECT_TRUE(buttonShows(c.tool, kButtonPictures[c.tool]));
            EXPECT_TRUE(shown(room->chrome()->nextMenu()));
            EXPECT_TRUE(Injury_Complete[c.tool]);

            std::vector<std::string> expected = c.sounds;
            if (use == 2) {
                // The whole use again, but no step to complete (and the
                // visit's one-time voice lines already said).
                for (const char* once : {"Partical (1).mp3", "ahh temperature.mp3", "lets check the heart beat.mp3",
                                         "its bit higher.mp3", "i hope it helps me.mp3"})
                    expected.erase(std::remove(expected.begin(), expected.end(), once), expected.end());
            }
            EXPECT_EQ(toolSounds(), expected);
        }
        for (int other = 0; other < Phase1::kTools; ++other)
            if (other != c.tool) {
                EXPECT_FALSE(Injury_Complete[other]) << "tool " << other;
            }
        rooms_test::resetGameState();
    }
}

TEST_F(DiagnosisRoom, AToolDroppedOutsideGoesBackWithoutCompleting) {
    for (const ToolCase& c : toolCases()) {
        SCOPED_TRACE(c.name);
        openRoom();
        pick(c.tool);
        // Up to the top left, over no target on the way.
        carryTo(at(150, 850));
        drop();
        harness_.stepSeconds(0.3);
        EXPECT_EQ(c.state(room), 0);
        EXPECT_TRUE(buttonShows(c.tool, kButtonPictures[c.tool]));
        EXPECT_TRUE(shown(room->chrome()->nextMenu()));
        EXPECT_FALSE(Injury_Complete[c.tool]);
        EXPECT_EQ(effectCount("Partical (1).mp3"), 0);
        // And it can be taken again at once.
        pick(c.tool);
        EXPECT_EQ(c.state(room), 1);
        drop();
        harness_.stepSeconds(0.3);
        rooms_test::resetGameState();
    }
}

// The tools that glide back after a drop head for their own slots: halfway
// there 0.1 s into their 0.2 s way back.
TEST_F(DiagnosisRoom, ADroppedToolIsHalfwayToItsSlotAfterATenthOfASecond) {
    struct Row {
        int tool;
        const char* sprite;
        float slotX, slotY;  // layout units
    };
    const Row rows[] = {
        {Phase1::kThermometer, "Thermometer_Move.png", 660, 778},
        {Phase1::kBloodPressure, "Blood-Pressure-Machine-Use-1.png", 661, 397},
        {Phase1::kBloodPressure, "Blood-Pressure-Machine-Use-3.png", 619, 509},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.sprite);
        openRoom();
        pick(row.tool);
        carryTo(at(150, 850));
        stage::Sprite* tool = byPicture(row.sprite);
        const Point from = tool->getPosition();
        const Point slot = at(row.slotX, row.slotY);
        drop();                  // the first of six frames
        harness_.stepFrames(5);  // 0.1 s
        EXPECT_NEAR(tool->getPositionX(), (from.x + slot.x) / 2, 0.05f);
        EXPECT_NEAR(tool->getPositionY(), (from.y + slot.y) / 2, 0.05f);
        harness_.stepSeconds(0.3);
        EXPECT_FALSE(shown(tool));
        rooms_test::resetGameState();
    }
}

TEST_F(DiagnosisRoom, SyrupLeavesTheLipsAsTheyWereAfterADrop) {
    openRoom();
    VYNImage* lips = room->patient()->part(CharacterPart::Lips);
    const auto lipsShow = [lips](const std::string& picture) {
        return lips->getTexture() == stage::TextureCache::getInstance()->textureForKey(picture);
    };
    pick(Phase1::kSyrup);
    carryTo(at(560, 640));
    EXPECT_TRUE(lipsShow("char1_cough_1.png")) << "the lips cough while the spoon is carried";
    drop();
    EXPECT_TRUE(lipsShow("char1_lips_14.png"));
    EXPECT_FALSE(shown(room->syrup()->spoon()));
}

TEST_F(DiagnosisRoom, OneToolAtATimeAndNoneWhileTheBoardIsOpen) {
    openRoom();
    // Another tool's button while the syringe waits in the arm.
    syringeIntoArm();
    harness_.tapLayout(625, 763);
    EXPECT_EQ(room->thermometer()->Thermometer_State, 0);
    // The board cannot open while a tool is out.
    harness_.tapLayout(146, 185);
    EXPECT_EQ(room->board()->InjuryBoard_Open, 0);

    pushPlunger(centreOf(room->injection()->plungerTarget()), 12);
    harness_.stepFrames(2);
    ASSERT_EQ(room->injection()->Injection_State, 0);
    // Once it has finished, another can be taken.
    pick(Phase1::kThermometer);
    EXPECT_EQ(room->thermometer()->Thermometer_State, 1);
    drop();
    harness_.stepSeconds(0.3);

    // With the board open no tool is taken.
    harness_.tapLayout(146, 185);
    harness_.stepSeconds(0.5);
    ASSERT_EQ(room->board()->InjuryBoard_Open, 1);
    harness_.tapLayout(625, 763);
    EXPECT_EQ(room->thermometer()->Thermometer_State, 0);
}

TEST_F(DiagnosisRoom, ThePlungerPushesOnlyStraightUpAndStaysPushedAcrossTouches) {
    openRoom();
    syringeIntoArm();
    VYNImage* plunger = room->injection()->plunger();
    const float start = plunger->fetchPositionY();

    // A touch away from the plunger does not take it.
    harness_.tapLayout(300, 850);
    EXPECT_EQ(room->injection()->Injection_State, 2);

    // Taken, then rising moves that go sideways by more than 2 design
    // points, or by as much as they rise (a 45 degree swipe), push nothing.
    const Point grip = centreOf(room->injection()->plungerTarget());
    harness_.touchDown(grip);
    EXPECT_EQ(room->injection()->Injection_State, 3);
    for (int i = 1; i <= 10; ++i) harness_.touchMove(Point(grip.x + 3.0f * i, grip.y + 4.0f * i));
    for (int i = 1; i <= 10; ++i) harness_.touchMove(Point(grip.x + 30 + 1.5f * i, grip.y + 40 + 1.5f * i));
    EXPECT_FLOAT_EQ(plunger->fetchPositionY(), start);
    // Moves straight down push nothing either.
    const Point drifted(grip.x + 45, grip.y + 55);
    for (int i = 1; i <= 5; ++i) harness_.touchMove(Point(drifted.x, drifted.y - 2.0f * i));
    EXPECT_FLOAT_EQ(plunger->fetchPositionY(), start);
    // Five moves straight up push it 3 layout units each.
    const Point low(drifted.x, drifted.y - 10);
    for (int i = 1; i <= 5; ++i) harness_.touchMove(Point(low.x, low.y + 2.0f * i));
    EXPECT_NEAR(plunger->fetchPositionY(), start + 5 * 3 * kSy, 1e-3);
    harness_.touchUp(Point(low.x, low.y + 10));

    // Lifted: still taken, still pushed; any later touch goes on pushing.
    EXPECT_EQ(room->injection()->Injection_State, 3);
    EXPECT_NEAR(plunger->fetchPositionY(), start + 5 * 3 * kSy, 1e-3);
    pushPlunger(at(300, 850), 6);
    EXPECT_EQ(room->injection()->Injection_State, 3) << "eleven pushes do not inject yet";
    EXPECT_EQ(effectCount("injection.mp3"), 0);
    pushPlunger(at(300, 850), 1);
    EXPECT_EQ(effectCount("injection.mp3"), 1) << "the twelfth push injects";
    EXPECT_TRUE(shown(room->injection()->mark())) << "the mark shows on the arm";
    harness_.stepFrames(2);
    EXPECT_EQ(room->injection()->Injection_State, 0);
    EXPECT_TRUE(Injury_Complete[Phase1::kInjection]);
    EXPECT_EQ(Injection_Done, 1);
}

// A real finger pushing up wobbles a pixel sideways: each rise still pushes,
// and the twelfth injects, so the syringe does not stay in the arm.
TEST_F(DiagnosisRoom, AFingerThatWobblesAsItPushesUpStillInjects) {
    openRoom();
    syringeIntoArm();
    const Point grip = centreOf(room->injection()->plungerTarget());
    harness_.touchDown(grip);
    ASSERT_EQ(room->injection()->Injection_State, 3);
    // Up by 3 layout units a move while x goes one layout unit back and forth.
    for (int i = 1; i <= 40 && room->injection()->Injection_State == 3; ++i)
        harness_.touchMove(Point(grip.x + (i % 2) * kSx, grip.y + 3 * kSy * static_cast<float>(i)));
    EXPECT_EQ(effectCount("injection.mp3"), 1);
    harness_.touchUp(grip);
    harness_.stepFrames(2);
    EXPECT_EQ(room->injection()->Injection_State, 0);
    EXPECT_TRUE(Injury_Complete[Phase1::kInjection]);
    EXPECT_TRUE(shown(room->chrome()->nextMenu()));
}

// A tool's looping sound ends with the room, however the room is left: here
// by the home button in the middle of the use, whose own click plays on.
TEST_F(DiagnosisRoom, ALoopingToolSoundEndsWhenTheRoomIsLeft) {
    const struct {
        int tool;
        const char* loop;
    } cases[] = {{Phase1::kThermometer, "thermometer.mp3"},
                 {Phase1::kECGMachine, "heart beat.mp3"},
                 {Phase1::kBloodPressure, "blood pressure.mp3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loop);
        openRoom();
        const ToolCase& row = toolCases()[static_cast<size_t>(c.tool)];
        pick(c.tool);
        carryTo(row.target(room));
        drop();
        harness_.stepSeconds(0.5);
        unsigned loop = 0;
        for (const stage::AudioCall& a : stage::testing::AudioEngineProbe::history())
            if (a.kind == stage::AudioCall::Kind::PlayEffect && a.file == c.loop) loop = a.id;
        ASSERT_TRUE(loop != 0 && audio()->isEffectActive(loop));

        harness_.tap(centreOf(room->chrome()->homeItem()));
        harness_.stepFrames(2);
        EXPECT_FALSE(audio()->isEffectActive(loop)) << "the loop plays on out of the room";
        EXPECT_EQ(effectCount("setting button.mp3"), 1);
        EXPECT_EQ(audioCount(stage::AudioCall::Kind::StopAllEffects), 0) << "the click is not cut";
        harness_.stepSeconds(1.5);
        EXPECT_NE(running<LevelScreen>(), nullptr);
        rooms_test::resetGameState();
    }
}

TEST_F(DiagnosisRoom, TheNeedleMeetsTheMarkWhereverTheHandIs) {
    // Each patient's mark sits elsewhere on the arm; the needle finds it.
    for (int patient = 1; patient <= 4; ++patient) {
        SCOPED_TRACE(patient);
        Character_Selected = patient;
        openRoom();
        EXPECT_EQ(room->injection()->mark()->getParent(), room->patient()->part(CharacterPart::HandR));
        syringeIntoArm();
        rooms_test::resetGameState();
    }
    // Moved with the hand: the old place misses, the new one meets.
    openRoom();
    VYNImage* hand = room->patient()->part(CharacterPart::HandR);
    const Point before = injectionTarget(room);
    hand->applyPositionX(hand->fetchPositionX() - 150 * kSx);
    pick(Phase1::kInjection);
    carryTo(before);
    EXPECT_EQ(room->injection()->Injection_State, 1);
    carryTo(injectionTarget(room));
    EXPECT_EQ(room->injection()->Injection_State, 2);
}

TEST_F(DiagnosisRoom, OpeningSequenceStepsAndTheTouchesItIgnores) {
    Dust_Removed = false;
    room = open<Phase1>();
    OpeningSequence* opening = room->opening();
    VYNButton* next = room->chrome()->nextMenu();

    // Touches are off for the first second.
    harness_.tapLayout(360, 117);
    EXPECT_EQ(room->Light_State, 0);
    harness_.stepSeconds(1.0);
    EXPECT_EQ(effectCount("check whats wrong with the patient.mp3"), 1);

    // A tap beside the blanket does nothing; on it, the blanket goes up.
    harness_.tapLayout(600, 117);
    EXPECT_EQ(room->Light_State, 0);
    harness_.tapLayout(360, 117);
    EXPECT_EQ(room->Light_State, 1);
    EXPECT_FALSE(shown(next));
    harness_.tapLayout(360, 117);
    harness_.tapLayout(358, 308);
    EXPECT_EQ(effectCount("blanket.mp3"), 1) << "state 1 ignores the blanket";

    // Up: clean clothes, the lamp over the room, the hand at the cord.
    harness_.stepSeconds(1.5);
    EXPECT_EQ(room->Light_State, 2);
    EXPECT_FLOAT_EQ(opening->lampLayer()->fetchScale(), 1);
    EXPECT_EQ(opening->guideHand()->getZOrder(), 701);
    EXPECT_FALSE(shown(room->patient()->dust(1)));
    EXPECT_FALSE(shown(room->patient()->cloth()));
    EXPECT_TRUE(shown(room->patient()->part(CharacterPart::ClothTop)));
    EXPECT_FALSE(next->isTouchEnabled());
    // Nor does the home button beneath the lamp picture.
    harness_.tapLayout(130, 950);
    harness_.stepFrames(2);
    ASSERT_EQ(running<Phase1>(), room) << "a tap on the lamp picture left the room";
    EXPECT_EQ(effectCount("setting button.mp3"), 0);

    harness_.tap(centreOf(opening->cord()));
    EXPECT_EQ(room->Light_State, 3);
    harness_.tap(centreOf(opening->cord()));
    EXPECT_EQ(effectCount("switch on.mp3"), 1) << "state 3 ignores the cord";
    // The next button stays hidden and untouchable for the lit second.
    harness_.tapLayout(650, 950);
    harness_.stepSeconds(0.8);
    EXPECT_EQ(running<Phase1>(), room);
    EXPECT_FALSE(shown(next));

    harness_.stepSeconds(0.2);
    EXPECT_EQ(room->Light_State, 4);
    EXPECT_FLOAT_EQ(opening->lampLayer()->fetchScale(), 0);
    EXPECT_TRUE(shown(next));
    EXPECT_TRUE(next->isTouchEnabled());
    EXPECT_TRUE(room->chrome()->homeMenu()->isTouchEnabled());
    // The second pull takes a larger area higher up, over the patient.
    harness_.tapLayout(358, 360);
    EXPECT_EQ(room->Light_State, 5);
    EXPECT_TRUE(Dust_Removed);
    harness_.tapLayout(358, 360);
    EXPECT_EQ(effectCount("blanket.mp3"), 2) << "state 5 ignores the blanket";

    harness_.stepSeconds(1.6);
    EXPECT_EQ(room->Light_State, 100);
    EXPECT_NE(room->board()->smallBoard(), nullptr);
    const Point button = centreOf(room->panel()->button(Phase1::kThermometer));
    EXPECT_NEAR(button.x, 625 * kSx, 0.5);
    EXPECT_NEAR(button.y, 763 * kSy, 0.5);
}

TEST_F(DiagnosisRoom, ARoomBuiltAfterTheDustWasRemovedShowsThePanelAtOnce) {
    Dust_Removed = true;
    room = open<Phase1>();
    EXPECT_EQ(room->Light_State, 100);
    EXPECT_FALSE(shown(room->patient()->dust(1)));
    EXPECT_FALSE(shown(room->patient()->cloth()));
    EXPECT_TRUE(shown(room->patient()->part(CharacterPart::ClothTop)));
    EXPECT_TRUE(shown(room->patient()->part(CharacterPart::ClothBottom)));
    EXPECT_GT(room->opening()->blanket()->fetchPositionY(), 480) << "no blanket in the room";
    EXPECT_EQ(room->opening()->guideHand()->fetchRunAction(), 0u) << "no guide hand";
    EXPECT_NE(room->board()->smallBoard(), nullptr);
    harness_.stepSeconds(1.05);
    pick(Phase1::kThermometer);
    EXPECT_EQ(room->thermometer()->Thermometer_State, 1);
}

TEST_F(DiagnosisRoom, TheNextButtonLeavesWithNothingDone) {
    openRoom();
    harness_.tapLayout(650, 950);
    harness_.stepSeconds(1.2);
    EXPECT_EQ(running<Phase1>(), nullptr);
    for (bool done : Injury_Complete) EXPECT_FALSE(done);
}

// How far from its target the finger may be and still meet it, measured
// through the touch path: a little inside the edge meets, a little outside
// does not. Every zone is at least ±20 layout units, and no target is met
// while the tool is still over the panel (x >= 540 layout units).
TEST_F(DiagnosisRoom, EveryTargetIsFingerSizedAndNotMetOverThePanel) {
    for (const ToolCase& c : toolCases()) {
        SCOPED_TRACE(c.name);
        openRoom();
        const Point target = c.target(room);
        // Half the zone in design points along x and y, from the live boxes.
        ToolRecord& row = room->tools().tool(room->tools().recordOf(c.tool));
        const stage::Rect probe = row.probe->boundingBox();
        // The room lies at the origin, unscaled: world space is the room's.
        const stage::Size size = row.target->getContentSize();
        const stage::Rect aim =
            row.target->nodeToWorldTransform().applyToRect(stage::Rect(0, 0, size.width, size.height));
        const bool point = row.hit == ToolHit::TargetPointInProbe;
        const float halfX = point ? probe.size.width / 2 : (probe.size.width + aim.size.width) / 2;
        const float halfY = point ? probe.size.height / 2 : (probe.size.height + aim.size.height) / 2;
        std::printf("[ zone ] %-22s ±%.0f × ±%.0f layout units\n", c.name, halfX / kSx, halfY / kSy);
        EXPECT_GE(halfX / kSx, 20);
        EXPECT_GE(halfY / kSy, 20);

        struct Probe {
            float dx, dy;
            bool meets;
        };
        const float in = 0.9f, out = 1.1f;
        for (const Probe& p : {Probe{in * halfX, 0, true}, Probe{-in * halfX, 0, true}, Probe{0, in * halfY, true},
                               Probe{0, -in * halfY, true}, Probe{out * halfX, 0, false}, Probe{0, -out * halfY, false}}) {
            SCOPED_TRACE(testing::Message() << "offset " << p.dx / kSx << ", " << p.dy / kSy);
            pick(c.tool);
            // Straight there in one move, so nothing on the way counts.
            harness_.touchMove(Point(target.x + p.dx, target.y + p.dy));
            EXPECT_EQ(c.state(room) >= 2, p.meets);
            harness_.touchUp(finger());
            if (c.tool == Phase1::kInjection && c.state(room) == 2) {
                pushPlunger(centreOf(room->injection()->plungerTarget()), 12);
            }
            harness_.stepSeconds(c.useSeconds + 0.3);
            ASSERT_EQ(c.state(room), 0);
        }

        // Over the panel, from the slot to the panel's left edge, it meets nothing.
        pick(c.tool);
        const Point from = finger();
        for (float x = from.x; x >= 540 * kSx; x -= 2) {
            harness_.touchMove(Point(x, from.y));
            ASSERT_EQ(c.state(room), 1) << "met at x = " << x / kSx;
        }
        drop();
        harness_.stepSeconds(0.3);
        rooms_test::resetGameState();
    }
}

// One finger counts: a second finger's touches neither take a tool, nor
// move the one that is carried, nor drop it when lifted.
TEST_F(DiagnosisRoom, ASecondFingerIsIgnoredWhileTheFirstCarriesATool) {
    openRoom();
    pick(Phase1::kThermometer);
    carryTo(at(450, 750));
    VYNImage* thermometer = room->thermometer()->tool();
    const Point held = thermometer->fetchPosition();

    const Point second = centreOf(room->panel()->button(Phase1::kECGMachine));
    harness_.touchDown(second, 1);
    harness_.touchMove(at(200, 300), 1);
    EXPECT_EQ(room->ecgMachine()->ECGMachine_State, 0);
    EXPECT_EQ(thermometer->fetchPosition(), held);
    harness_.touchUp(at(200, 300), 1);
    EXPECT_EQ(room->thermometer()->Thermometer_State, 1) << "still carried by the first finger";

    // The first finger goes on carrying it to the mouth.
    carryTo(centreOf(room->thermometer()->mouthTarget()));
    EXPECT_EQ(room->thermometer()->Thermometer_State, 2);
    drop();
}

// The thermometer's sad face returns 2.8 s after the pick-up, while the
// reading that began when the thermometer reached the mouth still holds the
// room's touches off: they stay off until the thermometer is back, and a
// finger in between reaches nothing in the room.
TEST_F(DiagnosisRoom, TheSadFaceReturningDuringTheReadingLeavesTheTouchesOff) {
    openRoom();
    pick(Phase1::kThermometer);
    const Point mouth = centreOf(room->thermometer()->mouthTarget());
    carryTo(at(450, 750));
    harness_.stepSeconds(0.5);
    carryTo(mouth);
    drop();
    ASSERT_EQ(room->thermometer()->Thermometer_State, 2);
    ASSERT_FALSE(room->isTouchEnabled());
    harness_.stepSeconds(2.5);
    ASSERT_EQ(room->thermometer()->Thermometer_State, 2) << "still reading";
    EXPECT_FALSE(room->isTouchEnabled()) << "the sad face's return switched them on";
    VYNLayer* face = room->patient()->layer(CharacterLayer::Face);
    const Point faceAt = face->getPosition();
    harness_.drag(at(384, 900), at(100, 300));
    EXPECT_EQ(face->getPosition(), faceAt) << "the face followed a finger during the reading";
    harness_.stepSeconds(0.5);
    EXPECT_EQ(room->thermometer()->Thermometer_State, 0);
    EXPECT_TRUE(room->isTouchEnabled()) << "the thermometer is back";
}

// The app going to the background cancels the finger: the tool goes back.
TEST_F(DiagnosisRoom, ACancelledTouchGivesTheCarriedToolBack) {
    openRoom();
    pick(Phase1::kSyrup);
    carryTo(at(500, 800));
    harness_.touchCancel(finger());
    EXPECT_EQ(room->syrup()->Syrup_State, 0);
    // And the next finger is followed.
    pick(Phase1::kSyrup);
    EXPECT_EQ(room->syrup()->Syrup_State, 1);
    drop();
}

// A tool taken while a dropped one is still on its way back keeps the room
// as it set it: the next button stays hidden while it is out.
TEST_F(DiagnosisRoom, ADroppedToolsWayBackLeavesTheNextToolOut) {
    openRoom();
    pick(Phase1::kThermometer);
    carryTo(at(450, 850));
    drop();
    pick(Phase1::kSyrup);
    ASSERT_EQ(room->syrup()->Syrup_State, 1);
    harness_.stepSeconds(0.3);
    EXPECT_EQ(room->thermometer()->Thermometer_State, 0);
    EXPECT_FALSE(shown(room->chrome()->nextMenu()));
    EXPECT_TRUE(buttonShows(Phase1::kThermometer, kButtonPictures[Phase1::kThermometer]));
    drop();
    EXPECT_TRUE(shown(room->chrome()->nextMenu()));
}
