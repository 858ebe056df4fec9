// The paging strip through the real touch path: its layout, the touch band,
// snapping back past either end, flings from the last drag step, and the two
// switches (touch off, scrolling off). Sizes follow the drawing board's
// panels: items stretched to the window, a gap of 5 points, anchor (0, 170).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "VYNScroll.h"
#include "VYNScrollingMenu.h"
#include "stage/base/Array.h"
#include "stage/core/Director.h"
#include "stage/core/TouchDispatcher.h"
#include "stage/scene/MenuItem.h"
#include "stage/scene/Scene.h"
#include "stage_test/Harness.h"

using stage::Point;
using stage::testing::Harness;

namespace {

// Target of the items' selector. It only counts calls, so a test can tell which of two strips got
// a tap, or that none did.
class Receiver : public stage::Ref {
public:
    void onItem(stage::Ref*) { ++fired; }
    int fired = 0;
};

// Ten items of 144 × 128 layout units stretched to 60 × 60 points: item width
// (320/768) × 154 = 64.17, item height 60, half length (50 + 641.67) / 2.
const int kCount = 10;
// Width the strip counts per item when it works out its length. It is larger than the 60 points an
// item is drawn at, so the counted length (691.67) exceeds ten 65-point spacings (650).
const float kItemWidth = 320.f / 768 * 154;
// The menu's x is the middle of the strip, so half the length is also its start position: the
// counted left edge then lies at window x 0.
const float kHalf = (5 * kCount + kCount * kItemWidth) * 0.5f;  // 345.83
// The other end of the menu's range: at x -25.83 the counted right edge is at -25.83 + 345.83 =
// 320, the window's right edge.
const float kRightEnd = 320 - kHalf;                            // -25.83

// The strip's items, each reporting to `receiver`.
stage::Array* stripItems(Receiver& receiver, int count = kCount) {
    stage::Array* items = stage::Array::create();
    for (int i = 0; i < count; ++i) {
        auto* item = stage::MenuItem::create(&receiver, STAGE_MENU_SELECTOR(Receiver::onItem));
        item->setContentSize(stage::Size(144, 128));
        // Brings 144 × 128 units to 60 × 60 points: 144 × 320 / 768 = 60 and 128 × 480 / 1024 =
        // 60. The content size itself stays unscaled.
        item->setScale(320.f / 768, 480.f / 1024);
        items->addObject(item);
    }
    return items;
}

// A strip in a running scene, rebuilt for each case so no position or motion carries over. Members
// are initialised in declaration order, so the harness has reset the director before the scene is
// created; keep `h` first.
struct StripFixture {
    Harness h;
    Receiver receiver;
    stage::Scene* scene = stage::Scene::create();
    VYNScroll* strip = nullptr;

    explicit StripFixture(SlideDirection1 direction = VYNScroll::kHorizontal, Point anchor = Point(0, 170),
                          int count = kCount) {
        strip = VYNScroll::create(stripItems(receiver, count), 5, anchor, direction);
        scene->addChild(strip);
        // Runs the scene only after the strip is in it; the frame this steps enters both, so the
        // strip can take touches as soon as the constructor returns.
        h.runScene(scene);
    }
    stage::Node* menu() const { return strip->fetchMenu(); }
    float x() const { return menu()->getPositionX(); }
    float y() const { return menu()->getPositionY(); }
};

// One touch from begin to end. `up` is separate from the last move so that a case can release
// somewhere the strip was never dragged to.
struct DragCase {
    const char* why;
    float presetX;  // the strip's x before the touch
    Point down;
    std::vector<Point> moves;
    Point up;
    float finalX;  // once every motion is over
    // Last and defaulted, so that rows ending in an ordinary release can leave it out.
    bool cancel = false;
};

}  // namespace

TEST(VYNScrollTest, LaysTheItemsOutInARowFromTheAnchor) {
    StripFixture f;
    EXPECT_EQ(f.strip->fetchCount(), kCount);
    EXPECT_NEAR(f.strip->fetchItemWidth(), kItemWidth, 1e-4);
    EXPECT_FLOAT_EQ(f.strip->fetchItemHeight(), 60);
    EXPECT_NEAR(f.strip->fetchHalfLength(), kHalf, 1e-3);
    EXPECT_EQ(f.menu()->getParent(), f.strip);
    EXPECT_NEAR(f.x(), kHalf, 1e-3);
    EXPECT_FLOAT_EQ(f.y(), 170);
    const auto& items = f.menu()->getChildren();
    ASSERT_EQ(items.size(), size_t(kCount));
    for (int i = 1; i < kCount; ++i) {
        // Neighbours are spaced by drawn width plus gap, not by the 64.17 points that the length
        // calculation uses.
        EXPECT_NEAR(items[i]->getPositionX() - items[i - 1]->getPositionX(), 65, 1e-3);  // 60 wide + gap 5
        EXPECT_FLOAT_EQ(items[i]->getPositionY(), 0);
    }
}

// The rows pin down the release rules. The last move alone sets the fling: three times its length,
// or straight to that end once it exceeds 31.25 points. From x 200, two steps of 20 left give 160,
// then 60 more give 100. A begin counts only within 30 points of the strip's y (140 to 200), while
// a release may be up to 60 away, so 231 misses by one.
TEST(VYNScrollTest, ReleaseSnapsFlingsOrStays) {
    const float start = kHalf;
    const std::vector<DragCase> cases = {
        {"dragged right past its start: back to the start", start, {100, 170}, {{120, 170}, {140, 170}}, {140, 170}, start},
        {"dragged left past its right end: right end to the window edge", -20, {200, 170}, {{190, 170}, {180, 170}},
         {180, 170}, kRightEnd},
        {"last step 20 left: 60 further left", 200, {250, 170}, {{230, 170}, {210, 170}}, {210, 170}, 100},
        {"last step 40 left: jumps to the right end", 200, {250, 170}, {{210, 170}, {170, 170}}, {170, 170}, kRightEnd},
        {"last step 20 right: 60 further right", 100, {100, 170}, {{120, 170}, {140, 170}}, {140, 170}, 200},
        {"last step 31 right (under 31.25): a fling", 100, {100, 170}, {{131, 170}}, {131, 170}, 131 + 93},
        {"last step 40 right: jumps back to the start", 100, {100, 170}, {{140, 170}, {180, 170}}, {180, 170}, start},
        {"last step 10 left: stays where dragged", 200, {250, 170}, {{240, 170}, {230, 170}}, {230, 170}, 180},
        {"released outside the full item height: no fling", 200, {250, 170}, {{230, 170}, {210, 170}}, {210, 231}, 160},
        {"begun above the band: never moves", 200, {250, 201}, {{230, 170}, {190, 170}}, {190, 170}, 200},
        {"begun below the band, dragged across it: never moves", 200, {250, 139}, {{250, 170}, {200, 170}},
         {200, 170}, 200},
        {"cancelled past its start: back to the start", start, {100, 170}, {{140, 170}}, {140, 170}, start, true},
        {"cancelled after a quick last step: no fling", 200, {250, 170}, {{230, 170}, {210, 170}}, {210, 170}, 160,
         true},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.why);
        StripFixture f;
        // Placed directly, without an action, so the drag adds to a known x: preset 200 with moves
        // totalling -40 leaves 160 before the release is judged.
        f.menu()->setPositionX(c.presetX);
        f.h.touchDown(c.down);
        for (const Point& p : c.moves) f.h.touchMove(p);
        if (c.cancel) {
            f.h.touchCancel(c.up);
        } else {
            f.h.touchUp(c.up);
        }
        // 18 frames, longer than both the 0.1 s snap and the 0.2 s fling, so the position read
        // next is the resting one.
        f.h.stepSeconds(0.3);
        EXPECT_NEAR(f.x(), c.finalX, 1e-3);
        EXPECT_FLOAT_EQ(f.y(), 170);
    }
}

TEST(VYNScrollTest, AStripThatFitsInTheWindowStaysAtItsStartAndComesBackAfterADrag) {
    // Four items: a row 276.7 points long (start x 138.3), a column 260
    // long (start y 480 - 130). Both ends inside the window: no page to go to.
    struct Case {
        const char* why;
        SlideDirection1 direction;
        Point down;
        std::vector<Point> moves;
        bool cancel;
    };
    const Case cases[] = {
        {"a tap on the row", VYNScroll::kHorizontal, {100, 170}, {}, false},
        {"a tap elsewhere on the screen", VYNScroll::kHorizontal, {160, 400}, {}, false},
        {"a second tap on the row", VYNScroll::kHorizontal, {100, 170}, {}, false},
        {"dragged left, slowly", VYNScroll::kHorizontal, {200, 170}, {{195, 170}, {190, 170}, {185, 170}}, false},
        {"dragged right", VYNScroll::kHorizontal, {100, 170}, {{120, 170}, {140, 170}}, false},
        {"flung left by a quick last step", VYNScroll::kHorizontal, {250, 170}, {{230, 170}, {210, 170}}, false},
        {"a drag cancelled", VYNScroll::kHorizontal, {100, 170}, {{130, 170}}, true},
        {"a tap on the column", VYNScroll::kVertical, {160, 300}, {}, false},
        {"the column dragged down", VYNScroll::kVertical, {160, 300}, {{160, 290}, {160, 280}}, false},
        {"the column flung up", VYNScroll::kVertical, {160, 300}, {{160, 320}, {160, 340}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const bool row = c.direction == VYNScroll::kHorizontal;
        // Four items keep both ends in view. The row counts (4 × 5 + 4 × 64.17) / 2 = 138.33 as
        // half length, the column (20 + 240) / 2 = 130.
        StripFixture f(c.direction, row ? Point(0, 170) : Point(160, 0), 4);
        const Point start = f.menu()->getPosition();
        // Row and column start from opposite sides: the row's left edge at x 0, the column's top
        // edge at y 480. Half the length is therefore measured from a different window edge in
        // each.
        ASSERT_FLOAT_EQ(row ? start.x : 480 - start.y, f.strip->fetchHalfLength());
        // The same touch twice: the second finds the strip where the first left it.
        for (int time = 0; time < 2; ++time) {
            f.h.touchDown(c.down);
            for (const Point& p : c.moves) f.h.touchMove(p);
            // A tap has no moves, so it is released where it began.
            const Point last = c.moves.empty() ? c.down : c.moves.back();
            if (!c.moves.empty()) {
                // Checked while the finger is still down: a strip that fits follows the drag all
                // the same, and only the release or cancel brings it back.
                EXPECT_NE(f.menu()->getPosition(), start) << "a drag moves the strip";
            }
            if (c.cancel) {
                f.h.touchCancel(last);
            } else {
                f.h.touchUp(last);
            }
            f.h.stepSeconds(0.3);
            EXPECT_NEAR(f.x(), start.x, 1e-3);
            EXPECT_NEAR(f.y(), start.y, 1e-3);
        }
    }
}

TEST(VYNScrollTest, SnapTakesATenthOfASecondAndAFlingTwo) {
    StripFixture snap;
    // Leaves the strip 40 points past its start. After three frames it must still be more than a
    // point away, and after six it must have arrived.
    snap.h.drag(Point(100, 170), Point(140, 170), 4);
    snap.h.stepSeconds(0.05);
    EXPECT_GT(snap.x(), kHalf + 1);
    snap.h.stepSeconds(0.05);
    EXPECT_NEAR(snap.x(), kHalf, 1e-3);

    StripFixture fling;
    fling.menu()->setPositionX(200);
    fling.h.touchDown(Point(250, 170));
    fling.h.touchMove(Point(230, 170));
    fling.h.touchUp(Point(230, 170));
    fling.h.stepSeconds(0.05);
    // The move took the strip to 180 and the fling adds 3 × 20 more, ending at 120. At 0.05 s it
    // must not be there yet, which tells a fling from the shorter snap.
    EXPECT_GT(std::abs(fling.x() - 120), 1);
    fling.h.stepSeconds(0.15);
    EXPECT_NEAR(fling.x(), 120, 1e-3);
}

TEST(VYNScrollTest, ADragStepDuringAFlingIsOverriddenByIt) {
    StripFixture f;
    f.menu()->setPositionX(200);
    f.h.touchDown(Point(250, 170));
    f.h.touchMove(Point(230, 170));
    f.h.touchUp(Point(230, 170));  // fling to 120
    f.h.touchDown(Point(250, 170), 1);
    // The fling heads for a fixed x, so this step leaves no trace in the result. A fling that
    // merely added its distance would end 50 points further left, at 70.
    f.h.touchMove(Point(200, 170), 1);  // 50 points left while the fling runs
    f.h.stepSeconds(0.2);
    EXPECT_NEAR(f.x(), 120, 1e-3);
    // Lifted only after the check, because this release is judged by its own 50-point last step
    // and could move the strip again.
    f.h.touchUp(Point(200, 170), 1);
}

TEST(VYNScrollTest, TheStripDrawnOnTopTakesTheTapsWhateverOrderTheyAreSwitchedOnIn) {
    for (bool lowerLast : {false, true}) {
        SCOPED_TRACE(lowerLast ? "lower strip switched on last" : "upper strip switched on last");
        StripFixture f;
        Receiver upperReceiver;
        VYNScroll* upper = VYNScroll::create(stripItems(upperReceiver), 5, Point(0, 170), VYNScroll::kHorizontal);
        // Added after the fixture's strip at the same anchor, so it is drawn over it and the items
        // of both coincide.
        f.scene->addChild(upper);
        // Both are switched off first, so the order of switching on again is entirely the one
        // chosen below.
        f.strip->touchOff(true);
        upper->touchOff(true);
        if (lowerLast) {
            upper->touchOff(false);
            f.strip->touchOff(false);
        } else {
            f.strip->touchOff(false);
            upper->touchOff(false);
        }
        // Hits the first item of both strips; the lower one must stay at zero, so the tap is not
        // passed on to it.
        f.h.tap(Point(53.33f, 170));
        EXPECT_EQ(upperReceiver.fired, 1);
        EXPECT_EQ(f.receiver.fired, 0);
    }
}

TEST(VYNScrollTest, PagesAndReset) {
    StripFixture f;
    // With ten items one page step reaches the far end, and it takes the same 0.1 s as a snap.
    f.strip->moveToNextPage();
    f.h.stepSeconds(0.1);
    EXPECT_NEAR(f.x(), kRightEnd, 1e-3);
    f.strip->moveToPreviousPage();
    f.h.stepSeconds(0.1);
    EXPECT_NEAR(f.x(), kHalf, 1e-3);
    f.menu()->setPositionX(0);
    f.strip->resetPosition();
    // A single frame is enough here, unlike the page moves: the reset does not glide back over 0.1
    // s.
    f.h.stepFrames(1);
    EXPECT_NEAR(f.x(), kHalf, 1e-3);
}

TEST(VYNScrollTest, TouchOffStopsDragsAndTapsScrollingOffOnlyDrags) {
    StripFixture f;
    // The menu's x 345.83 less four and a half spacings of 65 (292.5) gives 53.33.
    const Point onItem(53.33f, 170);  // the first item's centre
    f.h.tap(onItem);
    EXPECT_EQ(f.receiver.fired, 1);

    f.strip->touchOff(true);
    EXPECT_TRUE(f.strip->fetchTouchOff());
    f.h.tap(onItem);
    // The tap and the drag share one check each below: the count must stay at 1 and the strip at
    // its start.
    f.h.drag(Point(200, 170), Point(150, 170), 5);
    f.h.stepSeconds(0.3);
    EXPECT_EQ(f.receiver.fired, 1);
    EXPECT_NEAR(f.x(), kHalf, 1e-3);

    f.strip->touchOff(false);
    f.strip->offScrolling(true);
    f.h.tap(onItem);
    EXPECT_EQ(f.receiver.fired, 2);
    // Begin and release both lie on the second item (centre 118.33, so 88.33 to 148.33), and the
    // strip does not move. Only the distance travelled can keep this from counting as a tap.
    f.h.drag(Point(100, 170), Point(140, 170), 4);  // would snap back if it moved
    f.h.stepSeconds(0.3);
    EXPECT_NEAR(f.x(), kHalf, 1e-3);
    EXPECT_EQ(f.receiver.fired, 2);  // a 40-point drag is no tap
}

TEST(VYNScrollTest, DraggingTheStripOverItsItemsFiresNone) {
    StripFixture f;
    // Puts the fifth item's centre at 167.5, so x 150 is on it. After the drag that item spans
    // 97.5 to 157.5 and still lies under the release at 110.
    f.menu()->setPositionX(200);
    // Begins on an item; the item travels with the finger, but the release
    // lies 40 points left of the begin.
    f.h.drag(Point(150, 170), Point(110, 170), 4);
    EXPECT_EQ(f.receiver.fired, 0);
    f.h.stepSeconds(0.3);
    EXPECT_NEAR(f.x(), 160, 1e-3);  // last step 10: no fling
    // A short wobble still counts as a tap.
    f.h.drag(Point(150, 170), Point(145, 170), 2);
    EXPECT_EQ(f.receiver.fired, 1);
}

TEST(VYNScrollTest, HiddenStripTakesNoTaps) {
    StripFixture f;
    f.strip->applyHidden(true);
    // Hiding the strip hides its menu, and the tap below shows that hidden items are not hit
    // either.
    EXPECT_FALSE(f.menu()->isVisible());
    f.h.tap(Point(53.33f, 170));
    EXPECT_EQ(f.receiver.fired, 0);
    f.strip->applyHidden(false);
    f.h.tap(Point(53.33f, 170));
    EXPECT_EQ(f.receiver.fired, 1);
}

TEST(VYNScrollTest, VerticalStripSnapsAndFlingsAlongY) {
    // Column of ten 60-point items: half length (50 + 600) / 2 = 325, so the
    // menu's y runs from 480 - 325 = 155 to 325.
    StripFixture f(VYNScroll::kVertical, Point(160, 0));
    EXPECT_FLOAT_EQ(f.strip->fetchHalfLength(), 325);
    EXPECT_FLOAT_EQ(f.x(), 160);
    EXPECT_FLOAT_EQ(f.y(), 155);

    f.h.drag(Point(160, 300), Point(160, 260), 4);  // below its range
    f.h.stepSeconds(0.3);
    EXPECT_FLOAT_EQ(f.y(), 155);

    // Goes from 155 to 355, 30 points over the upper limit of 325.
    f.h.drag(Point(160, 100), Point(160, 300), 4);  // above its range
    f.h.stepSeconds(0.3);
    EXPECT_FLOAT_EQ(f.y(), 325);

    f.menu()->setPositionY(240);
    f.h.touchDown(Point(160, 100));
    // 240 + 20 + 60 = 320, just inside the limit of 325, so this result comes from the fling and
    // not from a snap to the end.
    f.h.touchMove(Point(160, 120));  // last step 20 up: 60 further up
    f.h.touchUp(Point(160, 120));
    f.h.stepSeconds(0.3);
    EXPECT_NEAR(f.y(), 320, 1e-3);

    f.menu()->setPositionY(240);
    // For a column the band is measured across x: 100 is 60 points from the anchor's 160, beyond
    // the 30 allowed, so the strip ignores the whole touch.
    f.h.drag(Point(100, 100), Point(100, 150), 2);  // outside the column's band
    f.h.stepSeconds(0.3);
    EXPECT_FLOAT_EQ(f.y(), 240);
}

TEST(VYNScrollTest, AnUnknownDirectionBuildsTheMenuButShowsNothing) {
    Harness h;
    stage::Array* items = stage::Array::create();
    auto* item = stage::MenuItem::create();
    item->setContentSize(stage::Size(10, 10));
    items->addObject(item);
    // 2 stands for neither direction. Creation still succeeds and counts the item, but the menu is
    // not attached as a child, so nothing would be drawn.
    VYNScroll* strip = VYNScroll::create(items, 5, Point(0, 170), 2);
    ASSERT_NE(strip, nullptr);
    EXPECT_NE(strip->fetchMenu(), nullptr);
    EXPECT_EQ(strip->getChildrenCount(), 0u);
    EXPECT_EQ(strip->fetchCount(), 1);
}

TEST(VYNScrollTest, RegistersAheadOfTheMenusWithoutSwallowingWhileRunning) {
    StripFixture f;
    auto* dispatcher = stage::Director::getInstance()->getTouchDispatcher();
    EXPECT_TRUE(dispatcher->isRegistered(static_cast<stage::TargetedTouchDelegate*>(f.strip)));
    EXPECT_EQ(f.strip->getTouchPriority(), -150);
    EXPECT_FALSE(f.strip->isSwallowsTouches());
    // Removal from the parent may drop the last other reference; this one keeps the pointer valid
    // for the check that leaving the scene also unregisters the strip.
    f.strip->retain();
    f.strip->removeFromParent();
    EXPECT_FALSE(dispatcher->isRegistered(static_cast<stage::TargetedTouchDelegate*>(f.strip)));
    f.strip->release();
}
