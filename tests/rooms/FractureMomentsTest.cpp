// The fracture room between the ends of its steps, through the real touch
// path: where the X-ray body lies for each patient, the machine's left drag
// limit, the hints shown and hidden, each tool on its way back to its slot,
// the next button at the lock, the bandage switching the room's touches
// off, and the chooser's colour grid.
#include <string>
#include <vector>

#include "FractureFixture.h"
#include "GameState.h"
#include "PatientCharacter.h"
#include "VYNLayer.h"

using namespace rooms_test;

namespace {

class FractureMoments : public FractureTest {
protected:
    // The sprite showing `picture` that is in view now.
    stage::Sprite* shownPicture(const std::string& picture) const {
        for (stage::Sprite* s : allByPicture(picture))
            if (shown(s)) return s;
        ADD_FAILURE() << "no sprite in view shows " << picture;
        return byPicture(picture);
    }
    bool nextShown() const { return shown(byPicture("playarea_next.png")); }
    // A point of the room that no tool's target is near.
    static stage::Point nowhere() { return at(384, 620); }
};

}  // namespace

TEST_F(FractureMoments, TheXrayBodyLiesWhereEachPatientsBonesAre) {
    struct Row {
        int patient;
        float x, y;  // layout units
    };
    for (const Row& row : {Row{1, 354, 524}, Row{2, 349, 520}, Row{3, 351, 511}, Row{4, 353, 514}}) {
        SCOPED_TRACE("patient " + std::to_string(row.patient));
        Character_Selected = row.patient;
        openRoom();
        harness_.stepSeconds(1.0);
        harness_.touchDown(centreOf(xray().handle()));
        ASSERT_EQ(xray().Xray_State, 1);
        EXPECT_TRUE(shown(xray().body()));
        EXPECT_NEAR(xray().body()->getPositionX(), at(row.x, row.y).x, 1e-3);
        EXPECT_NEAR(xray().body()->getPositionY(), at(row.x, row.y).y, 1e-3);
        harness_.touchUp(centreOf(xray().handle()));
    }
}

// The machine follows the finger sideways while the finger is at or right of
// 345 layout units; further left it keeps its last x (and still follows up
// and down).
TEST_F(FractureMoments, TheMachineStopsAtTheLeftLimitOf345) {
    openRoom();
    harness_.stepSeconds(1.0);
    const float y = at(0, 800).y;  // well above the fracture
    struct Move {
        float x;        // layout units
        float machine;  // where the machine's x is after it, layout units
    };
    const Move moves[] = {{400, 400}, {346, 346}, {345, 345}, {344.5f, 345}, {300, 345}, {100, 345}, {350, 350}};
    harness_.touchDown(centreOf(xray().handle()));
    ASSERT_EQ(xray().Xray_State, 1);
    for (const Move& m : moves) {
        harness_.touchMove(stage::Point(at(m.x, 0).x, y));
        EXPECT_NEAR(xray().handle()->getPositionX(), at(m.machine, 0).x, 1e-3) << "finger at " << m.x;
        EXPECT_NEAR(xray().mask()->getPositionX(), at(m.machine, 0).x, 1e-3) << "finger at " << m.x;
        EXPECT_NEAR(xray().handle()->getPositionY(), y, 1e-3);
    }
    harness_.touchUp(stage::Point(at(350, 0).x, y));
}

// Locking shows the next button again (the drag hid it); the hints are
// collapsed until a tool is taken.
TEST_F(FractureMoments, TheLockShowsTheNextButton) {
    openRoom();
    harness_.stepSeconds(1.0);
    EXPECT_TRUE(nextShown());
    finger_ = centreOf(xray().handle());
    harness_.touchDown(finger_);
    EXPECT_FALSE(nextShown()) << "the drag hides it";
    carryTo(at(496, 472));
    ASSERT_EQ(xray().Xray_State, 2);
    EXPECT_TRUE(nextShown()) << "shown by the lock, the finger still down";
    drop();
    EXPECT_TRUE(nextShown());
}

// Each panel tool: taken, its hint grows in over 0.5 s; dropped where it
// does nothing, it heads for its slot (halfway there after 0.1 s), and once
// back its hint folds away over 0.2 s.
TEST_F(FractureMoments, EachToolShowsItsHintAndHeadsForItsSlotOnItsWayBack) {
    struct Row {
        int step;
        const char* button;
        const char* sprite;
        float slotX, slotY;  // layout units
    };
    const Row rows[] = {
        {Phase2::kPlucker, "Penal_Button_6.png", "PLucker_Move_1.png", 140, 149},
        {Phase2::kPakad, "Penal_Button_7.png", "Plucker_Bone_1.png", 288, 185},
        {Phase2::kSteel, "Penal_Button_8.png", "Bandage-Use.png", 445, 179},
        {Phase2::kBandage, "Penal_Button_9.png", "Plaster_OnHand_1.png", 605, 175},
    };
    openRoom();
    treatUpToTheBandage();  // every button unlocked
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        VYNImage* hint = room->panel().hint(row.step);
        ASSERT_NE(hint, nullptr);
        EXPECT_FLOAT_EQ(hint->getScaleY(), 0) << "folded while the tool rests";
        pickTool(row.button);
        harness_.stepSeconds(0.25);
        EXPECT_GT(hint->getScaleY(), 0.1f * kSy) << "growing in";
        harness_.stepSeconds(0.3);
        EXPECT_FLOAT_EQ(hint->getScaleX(), kSx);
        EXPECT_FLOAT_EQ(hint->getScaleY(), kSy);

        carryTo(nowhere());
        stage::Sprite* tool = shownPicture(row.sprite);
        const stage::Point from = tool->getPosition();
        const stage::Point slot = at(row.slotX, row.slotY);
        drop();                    // the first of six frames
        harness_.stepFrames(5);    // 0.1 s of the 0.2 s way back
        EXPECT_NEAR(tool->getPositionX(), (from.x + slot.x) / 2, 0.05f);
        EXPECT_NEAR(tool->getPositionY(), (from.y + slot.y) / 2, 0.05f);
        EXPECT_GT(hint->getScaleY(), kSy * 0.99f) << "the hint stays until the tool is back";
        harness_.stepSeconds(0.45);
        EXPECT_FALSE(shown(tool));
        EXPECT_FLOAT_EQ(hint->getScaleY(), 0) << "folded once the tool is back";
    }
}

// Laying the bandage on switches the room's touches off while the chooser
// is up, also when it comes within the second before the last clip's sad
// face returns; they come back with the band-aid. The finger that laid the
// bandage on stays down past that return and wanders under the chooser: the
// room hears none of it (the face stays, no random face is scheduled).
TEST_F(FractureMoments, TheBandageSwitchesTheRoomsTouchesOffUntilTheBandAidIsOn) {
    const struct {
        const char* name;
        double afterLastClip;
    } cases[] = {{"the sad face already back", 1.5}, {"within the sad face's second", 0.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openRoom();
        treatUpToTheBandage();
        harness_.stepSeconds(c.afterLastClip);
        ASSERT_TRUE(room->isTouchEnabled());
        pickTool("Penal_Button_9.png");
        carryTo(centreOf(injury().bandageTarget()));
        BandAidGlobalView* chooser = room->bandage().chooser();
        ASSERT_NE(chooser, nullptr);
        EXPECT_FALSE(room->isTouchEnabled());
        harness_.stepSeconds(1.0);
        EXPECT_FALSE(room->isTouchEnabled()) << "the sad face's return switched them on";

        PatientCharacter* patient = room->patient();
        const stage::Point face = patient->layer(CharacterLayer::Face)->getPosition();
        carryTo(at(100, 900));
        drop();
        EXPECT_EQ(patient->layer(CharacterLayer::Face)->getPosition(), face)
            << "the face followed a finger under the chooser";
        EXPECT_FALSE(patient->isScheduled(CharacterTimer::RandomExpression)) << "the room heard the finger lift";

        harness_.tap(centreOf(chooser->colourItem(2)));
        harness_.stepSeconds(1.2);
        EXPECT_FALSE(room->isTouchEnabled()) << "the chooser is still closing";
        harness_.stepSeconds(0.2);
        EXPECT_EQ(Bandage_injury_done, 2);
        EXPECT_TRUE(room->isTouchEnabled());
        resetGameState();
    }
}

// The colour grid: tag t at column t mod 4, row t div 4; columns at x 204,
// 324, 444, 564 and rows at y 703, 513, 323 (layout units), top row first.
TEST_F(FractureMoments, TheColourGridRunsLeftToRightFromTheTopRow) {
    openRoom();
    treatUpToTheBandage();
    BandAidGlobalView* chooser = layBandage();
    ASSERT_NE(chooser, nullptr);
    harness_.stepSeconds(1.0);
    const float columns[4] = {204, 324, 444, 564};
    const float rows[3] = {703, 513, 323};
    for (int t = 0; t < 12; ++t) {
        const stage::Point c = centreOf(chooser->colourItem(t));
        EXPECT_NEAR(c.x, at(columns[t % 4], 0).x, 0.5f) << "tag " << t;
        EXPECT_NEAR(c.y, at(0, rows[t / 4]).y, 0.5f) << "tag " << t;
    }
    // A tap where tag 6 is shown chooses colour 6.
    harness_.tap(at(columns[2], rows[1]));
    EXPECT_EQ(Bandaid_Color_Tag, 6);
}
