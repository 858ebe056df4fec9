// The frame of the play rooms, on the stand-in rooms: the two buttons per
// room, where they lead, the next button hidden and shown, the back key's
// rule per room and the sound setting at scene start.

#include <gtest/gtest.h>

#include "LevelScreen.h"
#include "RoomFixture.h"
#include "StandInRoom.h"
#include "VYNButton.h"
#include "VYNButtonImage.h"
#include "stage/scene/TransitionFade.h"
#include "stage/testing/AudioEngineProbe.h"

using rooms_test::DiagnosisStandIn;
using rooms_test::DressUpStandIn;
using rooms_test::FractureStandIn;
using stage::AudioCall;

using rooms_test::kU;

namespace {

class ChromeTest : public rooms_test::RoomTest {
protected:
    // Opens the stand-in of `kind`; its chrome.
    PlaySceneChrome* openRoom(PlayRoom kind) {
        // The chrome belongs to the room's unique_ptr, so the pointer returned here is good only
        // while that room lives. Fetch it again after opening another room, as the loops over the
        // rows do.
        switch (kind) {
            case PlayRoom::Diagnosis: return open<DiagnosisStandIn>()->chrome_.get();
            case PlayRoom::Fracture: return open<FractureStandIn>()->chrome_.get();
            case PlayRoom::DressUp: return open<DressUpStandIn>()->chrome_.get();
        }
        // Reached only for a value outside the three listed kinds.
        return nullptr;
    }
    // Both points are looked up by picture in the room shown last, so a room must be open first.
    // The result is in world space, the space the harness taps in.
    stage::Point homePoint() const { return centreOf(byPicture("Menu_Level.png")); }
    stage::Point nextPoint() const { return centreOf(byPicture("playarea_next.png")); }
    bool fadingToPatientSelection() const {
        // While a transition runs, the running scene is the fade itself and the destination waits
        // inside it as the in-scene. The child count is tested first so that index 0 is read only
        // when it exists.
        auto* fade = dynamic_cast<stage::TransitionFade*>(harness_.runningScene());
        return fade && fade->getInScene()->getChildrenCount() == 1 &&
               dynamic_cast<LevelScreen*>(fade->getInScene()->getChildren()[0]);
    }
};

struct ButtonsRow {
    PlayRoom kind;
    int homeZ;
    const char* why;
};
const ButtonsRow kButtonRows[] = {
    {PlayRoom::Diagnosis, 50, "over the room, under the injury board"},
    {PlayRoom::Fracture, 500, "over the fracture room's X-ray view"},
    {PlayRoom::DressUp, 50, "as in the diagnosis room"},
};

}  // namespace

TEST_F(ChromeTest, ButtonsSitTopLeftAndTopRightWithTheirTagsAndStackingPerRoom) {
    for (const ButtonsRow& row : kButtonRows) {
        SCOPED_TRACE(row.why);
        PlaySceneChrome* chrome = openRoom(row.kind);
        ASSERT_NE(chrome, nullptr);
        // Finding the item by its tag from the room down also proves that it hangs in the room's
        // tree, which the accessor alone would not.
        EXPECT_EQ(byTag(503), chrome->homeItem());
        EXPECT_EQ(byTag(504), chrome->nextItem());
        EXPECT_EQ(chrome->homeMenu()->getZOrder(), row.homeZ);
        EXPECT_EQ(chrome->nextMenu()->getZOrder(), 49);
        // The home menu stays at the window centre, its item at (130, 950).
        EXPECT_FLOAT_EQ(chrome->homeMenu()->getPositionX(), 160);
        EXPECT_FLOAT_EQ(chrome->homeMenu()->getPositionY(), 240);
        // The item's position is relative to its menu, which stands at the window centre, so it
        // has to go through the parent's conversion before it can be compared with a window point.
        const stage::Point home = chrome->homeItem()->getParent()->convertToWorldSpace(chrome->homeItem()->getPosition());
        EXPECT_NEAR(home.x, at(130, 950).x, 1e-3);
        EXPECT_NEAR(home.y, at(130, 950).y, 1e-3);
        EXPECT_NEAR(chrome->nextMenu()->getPositionX(), at(650, 950).x, 1e-3);
        EXPECT_NEAR(chrome->nextMenu()->getPositionY(), at(650, 950).y, 1e-3);
        // kU is the mean of the two stretch factors: (0.4167 + 0.4688) / 2 = 0.4427.
        for (VYNButtonImage* item : {chrome->homeItem(), chrome->nextItem()}) EXPECT_FLOAT_EQ(item->getScale(), kU);
    }
}

TEST_F(ChromeTest, HomeClicksOnceAndFadesOnceToPatientSelectionFromEveryRoom) {
    for (const ButtonsRow& row : kButtonRows) {
        SCOPED_TRACE(row.why);
        openRoom(row.kind);
        // Cleared after the room is open, so that only sounds caused by the taps are counted.
        stage::testing::AudioEngineProbe::clearHistory();
        const stage::Point home = homePoint();
        harness_.tap(home);
        harness_.tap(home);  // a second press while the fade runs builds nothing
        EXPECT_EQ(effectCount("setting button.mp3"), 1);
        EXPECT_TRUE(fadingToPatientSelection());
        harness_.stepSeconds(1.1);
        EXPECT_NE(running<LevelScreen>(), nullptr);
    }
}

TEST_F(ChromeTest, NextClicksAndFadesOnWithNothingDone) {
    DressUpStandIn* room = open<DressUpStandIn>();
    stage::testing::AudioEngineProbe::clearHistory();
    harness_.tap(nextPoint());
    harness_.tap(nextPoint());
    EXPECT_EQ(effectCount("setting button.mp3"), 1);
    EXPECT_EQ(room->beforeNextCalls, 1);  // the dress-up room's snapshot comes first, once
    harness_.stepFrames(1);
    auto* fade = dynamic_cast<stage::TransitionFade*>(harness_.runningScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->getDuration(), 1.0f);
}

TEST_F(ChromeTest, HiddenNextButtonTakesNoTouchUntilShownAgain) {
    PlaySceneChrome* chrome = openRoom(PlayRoom::Diagnosis);
    chrome->SettingHide();
    EXPECT_FALSE(shown(chrome->nextMenu()));
    // The lookup by picture still finds the hidden button, so the tap lands exactly where it would
    // be if shown.
    harness_.tap(nextPoint());
    EXPECT_EQ(effectCount("setting button.mp3"), 0);
    // Silence alone would not prove that the room stayed, so the running room is checked too.
    EXPECT_NE(running<DiagnosisStandIn>(), nullptr);
    chrome->SettingShow();
    harness_.tap(nextPoint());
    EXPECT_EQ(effectCount("setting button.mp3"), 1);
}

TEST_F(ChromeTest, BackKeyLeavesTheDiagnosisRoomAtOnceOpenBoardOrNot) {
    DiagnosisStandIn* room = open<DiagnosisStandIn>();
    harness_.tap(centreOf(room->board_->smallBoard()));
    ASSERT_TRUE(room->board_->isOpen());
    stage::testing::AudioEngineProbe::clearHistory();
    harness_.pressBack();
    EXPECT_EQ(audioCount(AudioCall::Kind::StopAllEffects), 1);
    harness_.stepFrames(1);
    EXPECT_NE(running<LevelScreen>(), nullptr);  // no transition
}

TEST_F(ChromeTest, FractureBackKeyClosesTheArmedBoardFirstAndLeavesOnTheNextPress) {
    FractureStandIn* room = open<FractureStandIn>();
    // Opened and closed with its own button: the mark stays.
    harness_.tap(centreOf(room->board_->smallBoard()));
    harness_.stepSeconds(1.0);
    harness_.tap(centreOf(room->board_->closeItem()));
    ASSERT_FALSE(room->board_->isOpen());
    harness_.stepSeconds(1.0);
    harness_.pressBack();
    // One frame is enough for a plain leave, as the last press below shows; waiting two makes sure
    // that a wrong leave would be seen.
    harness_.stepFrames(2);
    EXPECT_EQ(running<FractureStandIn>(), room) << "the first press only clears the mark";
    harness_.pressBack();
    harness_.stepFrames(1);
    EXPECT_NE(running<LevelScreen>(), nullptr);
}

TEST_F(ChromeTest, FractureBackKeyClosesAnOpenArmedBoardLikeItsCloseButton) {
    FractureStandIn* room = open<FractureStandIn>();
    harness_.tap(centreOf(room->board_->smallBoard()));
    // Opening the board may have made sounds of its own; from here only the back key's are
    // counted.
    stage::testing::AudioEngineProbe::clearHistory();
    harness_.pressBack();
    EXPECT_FALSE(room->board_->isOpen());
    EXPECT_EQ(effectCount("setting button.mp3"), 1);
    // Leaving by the back key stops all effects once, as the diagnosis test shows, so zero here
    // means the leave path was not entered.
    EXPECT_EQ(audioCount(AudioCall::Kind::StopAllEffects), 0);
    harness_.stepFrames(2);
    EXPECT_EQ(running<FractureStandIn>(), room);
}

TEST_F(ChromeTest, DressUpBackKeyClosesTheMarkedPadFirst) {
    DressUpStandIn* room = open<DressUpStandIn>();
    room->padMarked = true;
    harness_.pressBack();
    harness_.stepFrames(2);
    EXPECT_EQ(room->padCloses, 1);
    EXPECT_EQ(running<DressUpStandIn>(), room);
    harness_.pressBack();  // nothing marked now: the room goes
    harness_.stepFrames(1);
    EXPECT_NE(running<LevelScreen>(), nullptr);
}

TEST_F(ChromeTest, SoundSettingAtSceneStart) {
    struct Row {
        int flag;
        float music, effects;
    };
    for (const Row& row : {Row{1, 0.8f, 1.0f}, Row{0, 0.0f, 0.0f}}) {
        // Must be set before the room opens, because the room applies the sound setting while it
        // is being built.
        sound_flag = row.flag;
        // Without this, the second row could read a volume left over from the first.
        stage::testing::AudioEngineProbe::clearHistory();
        openRoom(PlayRoom::Fracture);
        EXPECT_FLOAT_EQ(lastVolume(AudioCall::Kind::SetMusicVolume), row.music) << row.flag;
        EXPECT_FLOAT_EQ(lastVolume(AudioCall::Kind::SetEffectsVolume), row.effects) << row.flag;
    }
}

// A press of next shrinks the button to 0.9 of its size over 0.15 s and
// brings it back over the next 0.15 s. (Here the room stays: its leave is
// only counted, so the whole pulse plays.)
TEST_F(ChromeTest, TheNextButtonPulsesToNineTenthsWhenPressed) {
    stage::Scene* scene = stage::Scene::create();
    stage::Layer* room = stage::Layer::create();
    scene->addChild(room);
    int leaves = 0;
    // The callback ignores its destination and only counts. The counter is declared before the
    // chrome, so it outlives the reference held here.
    PlaySceneChrome chrome(room, PlayRoom::Diagnosis, [&leaves](PlaySceneChrome::SceneFactory, bool) { ++leaves; });
    chrome.Buttons_Create();
    show<stage::Layer>(scene);
    harness_.tap(centreOf(chrome.nextItem()));
    ASSERT_EQ(leaves, 1);
    float least = kU;
    int leastAt = 0;
    // 24 frames are 0.4 s at 60 frames a second, enough for the whole 0.3 s pulse and a few frames
    // of rest.
    for (int k = 1; k <= 24; ++k) {
        harness_.stepFrames(1);
        const float s = chrome.nextItem()->getScale();
        // The strict comparison keeps the first frame that reaches the minimum. The low point is
        // due at frame 9 (9 / 60 = 0.15 s), and the 0.03 s tolerance accepts frames 8 to 10.
        if (s < least) least = s, leastAt = k;
    }
    EXPECT_NEAR(least, 0.9f * kU, 1e-4f);
    EXPECT_NEAR(leastAt / 60.0f, 0.15f, 0.03f);
    EXPECT_NEAR(chrome.nextItem()->getScale(), kU, 1e-4f);
}
