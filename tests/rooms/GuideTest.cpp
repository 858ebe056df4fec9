// The guides a child follows point where the game listens: a finger put
// where a guide hand's fingertip is drawn (or a tool brought there) takes
// the step the guide shows. Where a guide points is read from its picture
// (the tip of what is drawn, in the direction the hand points), so a hand
// drawn with its fingertip elsewhere fails here, as does a hit picture too
// small to reach it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FractureFixture.h"
#include "Injection.h"
#include "PatientCharacter.h"
#include "Phase1.h"
#include "RoomFixture.h"
#include "stage/platform/FileUtils.h"
#include "stage/render/Image.h"

using stage::Point;

namespace {

// The tip of what `picture` draws, in the node's own space: the opaque
// pixel row furthest up (pointsUp) or down the picture, at the middle of its
// opaque pixels. `node` shows the picture whole.
Point tipInPicture(const std::string& picture, bool pointsUp) {
    stage::Image image;
    EXPECT_TRUE(image.initWithFile(stage::FileUtils::getInstance()->fullPathForFilename(picture))) << picture;
    const int w = image.width(), h = image.height();
    for (int i = 0; i < h; ++i) {
        const int row = pointsUp ? i : h - 1 - i;
        int first = -1, last = -1;
        for (int x = 0; x < w; ++x) {
            if (image.pixelAt(x, row)[3] >= 128) {
                if (first < 0) first = x;
                last = x;
            }
        }
        if (first >= 0) return Point((first + last + 1) * 0.5f, static_cast<float>(h - row) - 0.5f);
    }
    ADD_FAILURE() << picture << " draws nothing";
    return Point();
}

// The middle of what `picture` draws (its opaque pixels' bounds), in the
// node's own space.
Point drawnCentreInPicture(const std::string& picture) {
    stage::Image image;
    EXPECT_TRUE(image.initWithFile(stage::FileUtils::getInstance()->fullPathForFilename(picture))) << picture;
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelAt(x, y)[3] < 128) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    EXPECT_GE(right, 0) << picture << " draws nothing";
    return Point((left + right + 1) * 0.5f, static_cast<float>(image.height()) - (top + bottom + 1) * 0.5f);
}

// Where the guide points, in the room (design points).
Point tipOf(const stage::Node* guide, const std::string& picture, bool pointsUp) {
    return guide->convertToWorldSpace(tipInPicture(picture, pointsUp));
}

// "indication.png" is drawn pointing up, "Touch_3.png" pointing down.
const char* const kGuideHand = "indication.png";
const char* const kPointerHand = "Touch_3.png";

// A child's finger lands near the fingertip, not on it: each guide is
// followed from the tip and from 10 layout units to each side of it.
std::vector<Point> nearTip(const Point& tip) {
    const float dx = 10 * rooms_test::kSx, dy = 10 * rooms_test::kSy;
    return {tip, Point(tip.x - dx, tip.y), Point(tip.x + dx, tip.y), Point(tip.x, tip.y - dy),
            Point(tip.x, tip.y + dy)};
}

std::string where(const Point& p) {
    return std::to_string(static_cast<int>(p.x / rooms_test::kSx)) + ", " +
           std::to_string(static_cast<int>(p.y / rooms_test::kSy)) + " layout units";
}

class DiagnosisGuides : public rooms_test::RoomTest {
protected:
    Phase1* openRoom() {
        Dust_Removed = true;
        room = open<Phase1>();
        EXPECT_NE(room, nullptr);
        harness_.stepSeconds(1.05);  // the room takes touches after a second
        return room;
    }
    stage::Node* guideHand() { return byPicture(kGuideHand); }
    bool stepUntilLight(int state) {
        return harness_.stepUntil([&] { return room->Light_State == state; }, 5.0);
    }
    // The opening played up to `state` the plain way (on each hit area).
    void openingUpTo(int state) {
        if (state > 0) {
            harness_.tapLayout(360, 117);
            ASSERT_TRUE(stepUntilLight(2));
        }
        if (state > 2) {
            harness_.tap(centreOf(byPicture("Light3.png")));
            ASSERT_TRUE(stepUntilLight(4));
        }
    }
    Phase1* room = nullptr;
};

// The opening's three guides, each followed as shown: the finger goes down
// at the fingertip and pulls the way the hand moves (the cord is tapped).
TEST_F(DiagnosisGuides, TheOpeningsGuideHandShowsWhereToPull) {
    struct Step {
        const char* name;
        int waitsIn, leadsTo;
        float pullLayout;  // up (+) or down (-), layout units; 0: a tap
    };
    for (const Step& step : {Step{"pull up", 0, 1, 324}, Step{"cord", 2, 3, 0}, Step{"pull down", 4, 5, -324}}) {
        for (int n = 0; n < 5; ++n) {
            SCOPED_TRACE(step.name);
            rooms_test::resetGameState();
            Dust_Removed = false;
            room = open<Phase1>();
            ASSERT_NE(room, nullptr);
            // The hand's first place, before it moves; touches come on after a second.
            Point tip = tipOf(guideHand(), kGuideHand, true);
            harness_.stepSeconds(1.05);
            if (step.waitsIn > 0) {
                openingUpTo(step.waitsIn);
                tip = tipOf(guideHand(), kGuideHand, true);
            }
            const Point from = nearTip(tip)[static_cast<size_t>(n)];
            if (step.pullLayout == 0)
                harness_.tap(from);
            else
                harness_.drag(from, Point(from.x, from.y + step.pullLayout * rooms_test::kSy), 8);
            EXPECT_EQ(room->Light_State, step.leadsTo) << "from " << where(from) << ", the tip at " << where(tip);
        }
    }
}

// The ECG lead dropped where the pointer hand points takes a measurement.
TEST_F(DiagnosisGuides, TheECGPointerShowsWhereTheLeadGoes) {
    for (int n = 0; n < 5; ++n) {
        rooms_test::resetGameState();
        openRoom();
        pickTool("Penal_Button_3.png");
        const Point to = nearTip(tipOf(room->pointerHand(), kPointerHand, false))[static_cast<size_t>(n)];
        carryTo(to);
        drop();
        harness_.stepSeconds(3.5);
        EXPECT_TRUE(Injury_Complete[2]) << "lead dropped at " << where(to);
    }
}

// The needle's tip brought to where the pointer hand points goes in, for
// each patient (each holds the arm elsewhere).
TEST_F(DiagnosisGuides, TheInjectionPointerShowsWhereTheNeedleGoes) {
    for (int patient = 1; patient <= 4; ++patient) {
        for (int n = 0; n < 5; ++n) {
            SCOPED_TRACE(patient);
            rooms_test::resetGameState();
            Character_Selected = patient;
            openRoom();
            pickTool("Penal_Button_5.png");
            carryTo(Point(finger().x - 20, finger().y), 2);
            // The needle is the syringe's top; it rides at a fixed offset from the finger.
            const stage::Node* syringe = byPicture("Injection_1.png");
            ASSERT_NE(syringe, nullptr);
            const Point needle = tipOf(syringe, "Injection_1.png", true);
            const Point fromFinger(needle.x - finger().x, needle.y - finger().y);
            const Point to = nearTip(tipOf(room->pointerHand(), kPointerHand, false))[static_cast<size_t>(n)];
            carryTo(Point(to.x - fromFinger.x, to.y - fromFinger.y));
            EXPECT_EQ(room->injection()->Injection_State, 2) << "needle at " << where(to);
            drop();
        }
    }
}

// Every hint bubble names the body part the tool is taken at: the tool's
// working end brought to the middle of that part as drawn (the lips, the
// lower shirt, the right arm) takes the step, for every patient.
TEST_F(DiagnosisGuides, EachHintsBodyPartTakesItsTool) {
    struct HintCase {
        const char* hint;  // as the bubble says it
        const char* button;
        CharacterPart part;
        bool lowerHalf;       // the lower half of the part's drawing (the shirt's for the tummy)
        const char* working;  // the picture whose drawn middle is the working end; null: the finger
        bool needleTip;       // the working end is the top of `working` instead
        int step;
        float useSeconds;
    };
    const HintCase cases[] = {
        {"Mouth (thermometer)", "Penal_Button_1.png", CharacterPart::Lips, false, nullptr, false, 0, 3.0f},
        {"Mouth (syrup)", "Penal_Button_2.png", CharacterPart::Lips, false, "Medicine_Syrup.png", false, 1, 2.0f},
        {"Tummy (ECG lead)", "Penal_Button_3.png", CharacterPart::ClothTop, true, nullptr, false, 2, 3.5f},
        {"Arm (blood pressure)", "Penal_Button_4.png", CharacterPart::HandR, false, nullptr, false, 3, 4.5f},
        {"Arm (injection)", "Penal_Button_5.png", CharacterPart::HandR, false, "Injection_1.png", true, 4, 0.0f},
    };
    for (const HintCase& c : cases) {
        for (int patient = 1; patient <= 4; ++patient) {
            SCOPED_TRACE(testing::Message() << c.hint << ", patient " << patient);
            rooms_test::resetGameState();
            Character_Selected = patient;
            openRoom();
            const stage::Sprite* part = room->patient()->part(c.part);
            ASSERT_NE(part, nullptr);
            Point middle = drawnCentreInPicture(part->getFileName());
            if (c.lowerHalf) middle.y *= 0.5f;
            const Point to = part->convertToWorldSpace(middle);
            pickTool(c.button);
            carryTo(Point(finger().x - 20, finger().y), 2);
            Point fromFinger;
            if (c.working) {
                const stage::Node* tool = byPicture(c.working);
                ASSERT_NE(tool, nullptr);
                const Point end = c.needleTip ? tipOf(tool, c.working, true)
                                              : tool->convertToWorldSpace(drawnCentreInPicture(c.working));
                fromFinger = Point(end.x - finger().x, end.y - finger().y);
            }
            carryTo(Point(to.x - fromFinger.x, to.y - fromFinger.y));
            if (c.step == 4) {
                EXPECT_EQ(room->injection()->Injection_State, 2) << "at " << where(to);
                drop();
                continue;
            }
            drop();
            harness_.stepSeconds(c.useSeconds);
            EXPECT_TRUE(Injury_Complete[c.step]) << "taken at " << where(to);
        }
    }
}

// The X-ray's guide arrow ends its sweep pointing down at the arm: the
// machine's window brought there locks on the fracture.
class FractureGuides : public rooms_test::FractureTest {};

TEST_F(FractureGuides, TheXrayArrowShowsWhereTheWindowGoes) {
    for (int n = 0; n < 5; ++n) {
        rooms_test::resetGameState();
        openRoom();
        finger_ = centreOf(xray().handle());
        harness_.touchDown(finger_);
        // Taking the machine restarts the arrow's sweep; its end points down.
        const stage::Node* arrow = byPicture(kGuideHand);
        ASSERT_NE(arrow, nullptr);
        ASSERT_TRUE(harness_.stepUntil([&] { return arrow->getRotation() >= 179.9f; }, 3.0));
        const Point to = nearTip(tipOf(arrow, kGuideHand, true))[static_cast<size_t>(n)];
        // The window is the mask's hole (what the mask draws); it rides at a
        // fixed offset from the finger, as the whole machine does.
        carryTo(Point(finger_.x - 30, finger_.y - 30), 2);
        const stage::Node* mask = byPicture("Move_Xray2.png");
        ASSERT_NE(mask, nullptr);
        const Point window = mask->convertToWorldSpace(drawnCentreInPicture("Move_Xray2.png"));
        const Point fromFinger(window.x - finger_.x, window.y - finger_.y);
        carryTo(Point(to.x - fromFinger.x, to.y - fromFinger.y));
        EXPECT_EQ(xray().Xray_State, 2) << "window at " << where(to);
        drop();
    }
}

}  // namespace
