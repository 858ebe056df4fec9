// The road behind the room's window: where the two strips are at chosen
// times, in the diagnosis room (hand-over after 19.3 s) and in the others
// (19.5 s).

#include <gtest/gtest.h>

#include "RoomFixture.h"
#include "StandInRoom.h"
#include "VYNLayer.h"

using rooms_test::kSx;

namespace {


// Strip positions in layout units, except B's first wait, which is 1245
// design points (3000 layout units at 320 points wide).
struct RoadRow {
    double t;
    float diagnosisA, diagnosisB;
    float otherA, otherB;
    const char* why;
};
// A: 0 -> -1250 in 20 s; B waits until 7.72 s, then 750 -> -480 in T s and
// hands over to A (750 -> -480 in 19 s), then -480 -> -1250 in 12 s.
const float kWait = 1245 / kSx;
const RoadRow kRoadRows[] = {
    {0.0, 0, kWait, 0, kWait, "at build"},
    {5.0, -312.5f, kWait, -312.5f, kWait, "A on its first run, B still waiting"},
    {7.7, -481.3f, kWait, -481.3f, kWait, "just before B's first turn at 7.72 s"},
    {10.0, -625, 604.7f, -625, 606.2f, "B entering, faster with the shorter T"},
    {20.0, -1250, -32.6f, -1250, -24.6f, "A gone after 20 s, B about to hand over"},
    {27.1, 744.8f, -485.1f, -1250, -472.4f, "the diagnosis room has handed over to A (27.02 s), the others not yet (27.22 s)"},
    {40.0, -90.3f, -1250, -77.3f, -1250, "B gone, A on its relay run"},
    {47.0, -542.9f, 687.5f, -530.1f, 700.8f, "A handed back to B at 46.02 s / 46.22 s"},
};

class RoadTest : public rooms_test::RoomTest {
protected:
    template <typename Room>
    void expectRoad(bool diagnosis) {
    Room* room = open<Room>();
    ASSERT_NE(room, nullptr);
    double now = 0;
    for (const RoadRow& row : kRoadRows) {
        SCOPED_TRACE(row.why);
        harness_.stepSeconds(row.t - now);
        now = static_cast<double>(stage::testing::Harness::framesFor(row.t - now)) / 60.0 + now;
        const float a = diagnosis ? row.diagnosisA : row.otherA;
        const float b = diagnosis ? row.diagnosisB : row.otherB;
        // One frame of travel (about 1.1 layout units) either way.
        EXPECT_NEAR(room->road_->stripA()->getPositionX() / kSx, a, 2.0f) << row.t;
        EXPECT_NEAR(room->road_->stripB()->getPositionX() / kSx, b, 2.0f) << row.t;
        EXPECT_FLOAT_EQ(room->road_->stripA()->getPositionY(), 0);
        EXPECT_FLOAT_EQ(room->road_->stripB()->getPositionY(), 0);
    }
}

};

}  // namespace

TEST_F(RoadTest, StripsLeapfrogInTheDiagnosisRoom) {
    expectRoad<rooms_test::DiagnosisStandIn>(true);
}

TEST_F(RoadTest, StripsLeapfrogInTheOtherRooms) { expectRoad<rooms_test::FractureStandIn>(false); }

TEST_F(RoadTest, StripsAreDrawnFirstAndHoldTwoRoads) {
    auto* room = open<rooms_test::DressUpStandIn>();
    ASSERT_GE(room->getChildrenCount(), 2u);
    EXPECT_EQ(room->getChildren()[0], room->road_->stripA());
    EXPECT_EQ(room->getChildren()[1], room->road_->stripB());
    for (VYNLayer* strip : {room->road_->stripA(), room->road_->stripB()}) {
        EXPECT_EQ(strip->getZOrder(), 0);
        EXPECT_EQ(stage::testing::Harness::findAllByPicture(strip, "Playarea_Road.png").size(), 2u);
        EXPECT_NEAR(strip->getContentSize().width, 1250 * kSx, 1e-3);
    }
}
