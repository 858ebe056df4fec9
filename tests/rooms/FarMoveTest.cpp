// A finger that moves far outside the window, to infinity or to no number at
// all, in each room that follows a finger. The host's touches are plain
// floats, so any value can arrive: each such move ends within its frame,
// leaves every node at a finite place, and a stroke on the drawing board
// costs no more stamps than the board is long.
#include <cmath>
#include <functional>
#include <limits>

#include "Design.h"
#include "DressupView.h"
#include "Phase1.h"
#include "FractureXray.h"
#include "VYNImage.h"
#include "Phase2.h"
#include "RoomFixture.h"
#include "stage/core/GLView.h"
#include "GameState.h"
#include "stage/base/Log.h"

namespace {

using stage::Point;

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The first node under `root` whose place, scale or turn is not finite.
const stage::Node* firstNotFinite(const stage::Node* root) {
    if (!root) return nullptr;
    if (!std::isfinite(root->getPositionX()) || !std::isfinite(root->getPositionY()) ||
        !std::isfinite(root->getScaleX()) || !std::isfinite(root->getScaleY()) || !std::isfinite(root->getRotation()))
        return root;
    for (const stage::Node* child : root->getChildren())
        if (const stage::Node* bad = firstNotFinite(child)) return bad;
    return nullptr;
}

class FarMoveTest : public rooms_test::RoomTest {
protected:
    // Opens a room and puts a finger down on what follows i
    struct Room {
        const char* name;
        std::function<void()> openAndTouch;
    };

    void playFarMoves(const Room& room) {
        const Point far[] = {{1e9f, 1e9f}, {-1e9f, -1e9f}, {1e9f, -1e9f}, {160, 2147483647.f},
                             {kInf, 240},  {160, -kInf},   {kNaN, kNaN},  {kNaN, 240}};
        for (const Point& to : far) {
            SCOPED_TRACE(std::string(room.name) + " to (" + std::to_string(to.x) + ", " + std::to_string(to.y) + ")");
            room.openAndTouch();
            const Point start = finger_;
            const long stampsBefore = design_ ? design_->fetchCanvas().fetchStampCount() : 0;
            harness_.touchMove(to);
            if (design_) {
                // The part over the board is painted (a move into the panel
                // band paints nothing); no more than across
                // the board and back, brush included.
                const long stamps = design_->fetchCanvas().fetchStampCount() - stampsBefore;
                EXPECT_LE(stamps, 2 * (320 + 480));
                if (std::isfinite(to.x) && std::isfinite(to.y) && to.y > 480) {
                    EXPECT_GT(stamps, 10);
                }
            }
            EXPECT_EQ(firstNotFinite(harness_.runningScene()), nullptr);
            harness_.touchMove(start);
            harness_.touchUp(start);
            harness_.stepSeconds(1.0);
            EXPECT_EQ(firstNotFinite(harness_.runningScene()), nullptr);
            design_ = nullptr;
        }
    }

    Design* design_ = nullptr;
};

TEST_F(FarMoveTest, EveryRoomThatFollowsAFingerTakesAMoveToAnyPointInOneFrame) {
    const Room rooms[] = {
        {"diagnosis room, thermometer carried",
         [this] {
             Dust_Removed = true;
             open<Phase1>();
             harness_.stepSeconds(1.05);
             pickTool("Penal_Button_1.png");
         }},
        {"fracture room, X-ray dragged",
         [this] {
             Phase2* room = open<Phase2>();
             harness_.stepSeconds(1.0);
             finger_ = centreOf(room->xray().handle());
             harness_.touchDown(finger_);
         }},
        {"dress-up room, the patient's eyes",
         [this] {
             open<DressupView>();
             harness_.stepSeconds(1.0);
             finger_ = Point(160, 300);
             harness_.touchDown(finger_);
         }},
        {"drawing board, a stroke",
         [this] {
             design_ = open<Design>();
             harness_.stepSeconds(2.5);
             finger_ = Point(461.38f * 320 / 768, 300);
             harness_.touchDown(finger_);
         }},
    };
    for (const Room& room : rooms) playFarMoves(room);
}

TEST_F(FarMoveTest, APointThatIsNotFiniteIsDroppedWithOneLineAndAnEndThereEndsTheTouch) {
    design_ = open<Design>();
    harness_.stepSeconds(2.5);
    stage::LogCapture cap;
    harness_.touchDown(Point(kNaN, 300));
    EXPECT_EQ(design_->fetchCanvas().fetchStampCount(), 0) << "a begin at no point reaches no screen";
    int lines = 0;
    for (const auto& l : cap.lines()) lines += l.text.find("is not a finite point; dropped") != std::string::npos;
    EXPECT_EQ(lines, 1);
    harness_.touchDown(Point(200, 300));
    harness_.touchUp(Point(kInf, kInf));
    EXPECT_TRUE(cap.containsFragment("is not a finite point; it ends where it last was"));
    EXPECT_EQ(stage::Director::getInstance()->getOpenGLView()->activeTouchCount(), 0u);
}

}  // namespace
