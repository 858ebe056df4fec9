// The layout helper: layout units to design points and back, the fits with
// their factors, one placement row becoming a sprite, and parking.
#include <gtest/gtest.h>

#include "ToolkitFixtures.h"
#include "VYNImage.h"
#include "VYNLayout.h"
#include "VYNPerPatient.h"
#include "stage/base/Check.h"
#include "stage_test/Harness.h"

using toolkit_test::ToolkitScene;

// The tests check VYNLayout against arithmetic written out in the expectations: a layout space of
// 768 by 1024 is mapped onto the window, each axis by its own ratio. The first two tests pass the
// window size to the constructor and need no harness. The other two build a ToolkitScene first and
// then a default VYNLayout, whose expected results are those of the 320 by 480 frame. They read
// the outcome back from the image that was placed or parked.
TEST(VYNLayoutTest, LayoutPointsMapOntoTheWindowAndBack) {
    struct Case {
        const char* why;
        stage::Size window;
        stage::Point layout, design;
    } cases[] = {
        {"centre of the game's window", {320, 480}, {384, 512}, {160, 240}},
        {"top right corner", {320, 480}, {768, 1024}, {320, 480}},
        {"off screen to the left stays negative", {320, 480}, {-271, 352}, {-271 * 320 / 768.f, 165}},
        {"a wider window stretches x only", {640, 480}, {384, 1024}, {320, 480}},
    };
    // Each row goes forward and then back. In the first, 384 × 320 / 768 = 160 and 512 × 480 /
    // 1024 = 240; the way back must return 384 and 512, with a small tolerance because both steps
    // round in float.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        VYNLayout layout(c.window);
        const stage::Point at = layout.point(c.layout.x, c.layout.y);
        EXPECT_FLOAT_EQ(at.x, c.design.x);
        EXPECT_FLOAT_EQ(at.y, c.design.y);
        const stage::Point back = layout.layoutPoint(at);
        EXPECT_NEAR(back.x, c.layout.x, 1e-3);
        EXPECT_NEAR(back.y, c.layout.y, 1e-3);
    }
    // An empty window cannot be divided by: everything maps to the origin.
    const stage::Point none = VYNLayout(stage::Size(0, 0)).layoutPoint({10, 10});
    EXPECT_EQ(none.x, 0.0f);
    EXPECT_EQ(none.y, 0.0f);
}

TEST(VYNLayoutTest, EachFitGivesItsScaleTimesItsFactor) {
    VYNLayout layout(stage::Size(320, 480));
    // Here sx is about 0.4167, sy is 0.46875 and their mean l about 0.4427. As the three differ, a
    // fit that used the wrong axis or the wrong kind of scale would show.
    const float sx = 320 / 768.f, sy = 480 / 1024.f, l = (sx + sy) / 2;
    struct Case {
        const char* why;
        VYNFit fit;
        float x, y;
    } cases[] = {
        {"stretched", VYNFit::stretched(), sx, sy},
        {"stretched with a factor", VYNFit::stretched(1.1f), 1.1f * sx, 1.1f * sy},
        {"layout scale is uniform", VYNFit::layoutScale(), l, l},
        {"layout scale with a factor", VYNFit::layoutScale(0.5f), 0.5f * l, 0.5f * l},
        {"unscaled", VYNFit::unscaled(), 1, 1},
        {"unscaled with a factor is that factor", VYNFit::unscaled(2), 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_FLOAT_EQ(layout.scaleX(c.fit), c.x);
        EXPECT_FLOAT_EQ(layout.scaleY(c.fit), c.y);
    }
}

TEST(VYNLayoutTest, PlaceMakesTheRowsPictureWithItsPointFitAndAnchor) {
    ToolkitScene t;
    toolkit_test::writeSolid(t.harness.writableDir(), "row.png", 8, 4, {255, 0, 0, 255});
    VYNLayout layout;
    const VYNPlacement row{"row.png", 310, 557, VYNFit::layoutScale(1.1f), {0.92f, 0.9f}};
    VYNImage* image = layout.place(t.scene, row);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getParent(), t.scene);
    EXPECT_EQ(image->getZOrder(), 0);
    // 310 layout units become about 129.17 points across, and 557 become about 261.09 up.
    EXPECT_FLOAT_EQ(image->fetchPositionX(), 310 * 320 / 768.f);
    EXPECT_FLOAT_EQ(image->fetchPositionY(), 557 * 480 / 1024.f);
    EXPECT_FLOAT_EQ(image->fetchScaleX(), layout.scale() * 1.1f);
    EXPECT_FLOAT_EQ(image->fetchScaleY(), layout.scale() * 1.1f);
    EXPECT_FLOAT_EQ(image->getAnchorPoint().x, 0.92f);
    EXPECT_FLOAT_EQ(image->getAnchorPoint().y, 0.9f);
    // The width is that of the picture file, 8 pixels, although the image is scaled to about
    // 0.487.
    EXPECT_FLOAT_EQ(image->fetchWidth(), 8);

    // A row with no picture is reported; the stand-in sprite still comes.
    t.harness.log().clear();
    VYNImage* blank = layout.place(t.scene, VYNPlacement{});
    EXPECT_NE(blank, nullptr);
    EXPECT_TRUE(t.harness.log().containsFragment("a row without a picture"));
}

TEST(VYNLayoutTest, ParkedNodesAreFarOutsideTheWindow) {
    ToolkitScene t;
    VYNLayout layout;
    // No picture of this name is written by the test; parking is judged by the node's position
    // alone.
    VYNImage* image = VYNImage::imageAdd(t.scene, "missing.png", 10, 10);
    for (float at : {VYNLayout::kParked, VYNLayout::kParkedFar, VYNLayout::kParkedFarthest}) {
        layout.park(image, at, at);
        EXPECT_FLOAT_EQ(image->fetchPositionX(), layout.x(at));
        // The default parking value of 10000, checked further down, gives about 4166.7 in x and
        // 4687.5 in y, so 4000 lies just under both.
        EXPECT_GT(image->fetchPositionX(), 4000);
        EXPECT_GT(image->fetchPositionY(), 4000);
    }
    // The shoes of patient 3: two different parking values on one node.
    layout.park(image, VYNLayout::kParkedFar, VYNLayout::kParkedFarthest);
    EXPECT_FLOAT_EQ(image->fetchPositionY(), layout.y(1000000));
    // Without values both coordinates go to 10000, replacing the two different ones set before.
    layout.park(image);
    EXPECT_FLOAT_EQ(image->fetchPositionX(), layout.x(10000));
    EXPECT_FLOAT_EQ(image->fetchPositionY(), layout.y(10000));
}
