// The no-border design-resolution policy and the view-to-design mapping of
// touches, for the frame sizes of real phones and tablets.
#include <gtest/gtest.h>

#include "stage/core/Director.h"
#include "stage/core/GLView.h"
#include "stage/core/Touch.h"
#include "stage/core/TouchDispatcher.h"
#include "stage/scene/Scene.h"
#include "stage_test/Harness.h"

using namespace stage;
using stage::testing::Harness;

namespace {
// Checks how one uniform factor fits the 320 by 480 design window to frames of other shapes, and
// how touches come back through the same mapping. Each case builds its own harness, because scale
// and viewport follow from the frame size. A touch enters the view in frame pixels with y down,
// waits in a queue and reaches this delegate as a design point on the next frame. The delegate
// keeps the location of the first touch in the set, which the test then reads.
class LastTouch : public StandardTouchDelegate {
public:
    void touchesBegan(const TouchSet& s) override { where = s.front()->getLocation(); }
    Point where;
};
}  // namespace

TEST(GLView, NoBorderFitsEveryFrameWithOneFactor) {
    struct Case {
        const char* device;
        float w, h;
        float scale;
        Rect viewport;  // in frame pixels, origin bottom left
    };
    // The factor is the larger of width / 320 and height / 480, so the frame is covered without
    // bars. For 768 by 1024 that is 2.4 against 2.13; the height becomes 480 * 2.4 = 1152, and the
    // 128 pixels too many are split, giving y = -64.
    const Case cases[] = {
        {"design-sized phone", 320, 480, 1.0f, {0, 0, 320, 480}},
        {"retina phone, same aspect", 640, 960, 2.0f, {0, 0, 640, 960}},
        {"4:3 tablet: width decides, top and bottom cut", 768, 1024, 2.4f, {0, -64, 768, 1152}},
        {"16:9 phone: height decides, sides cut", 1080, 1920, 4.0f, {-100, 0, 1280, 1920}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        Harness h(c.w, c.h);
        GLView* view = GLView::getInstance();
        EXPECT_FLOAT_EQ(view->getScaleX(), c.scale);
        EXPECT_FLOAT_EQ(view->getScaleY(), c.scale);
        EXPECT_EQ(view->getViewPortRect(), c.viewport);
        // The window size seen by scenes stays the design size, whatever the frame.
        EXPECT_EQ(Director::getInstance()->getWinSize(), Size(320, 480));
        // Layout (768, 1024) is the design window's top-right corner.
        EXPECT_EQ(Harness::layout(768, 1024), Point(320, 480));
        EXPECT_EQ(Harness::layout(384, 512), Point(160, 240));
    }
}

TEST(GLView, ViewTouchesMapBackToDesignPoints) {
    struct Case {
        float w, h;
        Point framePixel;  // as the host reports it, y down
        Point design;
    };
    // In the third case 1024 pixels down plus the 64 cut off at the top make 1088, or 453.33
    // points below the design top: 480 - 453.33 = 26.67. In the last, (1080 + 100) / 4 = 295.
    const Case cases[] = {
        {320, 480, {0, 0}, {0, 480}},
        {640, 960, {320, 480}, {160, 240}},
        {768, 1024, {0, 1024}, {0, 480 - 1088.f / 2.4f}},  // bottom-left pixel: 26.67 points are cut off
        {768, 1024, {384, 512}, {160, 240}},
        {1080, 1920, {0, 1920}, {25, 0}},  // 100 pixels (25 points) are cut off each side
        {1080, 1920, {1080, 0}, {295, 480}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " pixel " << c.framePixel.x << "," << c.framePixel.y);
        Harness h(c.w, c.h);
        h.runScene(Scene::create());
        LastTouch probe;
        Director::getInstance()->getTouchDispatcher()->addStandardDelegate(&probe, 0);
        int id = 0;
        float x = c.framePixel.x, y = c.framePixel.y;
        // The view takes arrays of ids and coordinates; with a count of one, the addresses of
        // single variables will do.
        GLView::getInstance()->handleTouchesBegin(1, &id, &x, &y);
        h.stepFrames(1);
        EXPECT_NEAR(probe.where.x, c.design.x, 1e-3);
        EXPECT_NEAR(probe.where.y, c.design.y, 1e-3);
        // The harness's inverse mapping lands on the same point.
        Point pixel = h.designToFramePixel(c.design);
        // Going back to pixels multiplies a rounding error by the scale, up to 4 here, hence the
        // wider tolerance.
        EXPECT_NEAR(pixel.x, c.framePixel.x, 1e-2);
        EXPECT_NEAR(pixel.y, c.framePixel.y, 1e-2);
        // The dispatcher was given the address of a local probe, so it must let go before the
        // probe leaves scope.
        Director::getInstance()->getTouchDispatcher()->removeAllDelegates();
    }
}

TEST(GLView, InputIsQueuedUntilTheNextFrame) {
    Harness h;
    h.runScene(Scene::create());
    LastTouch probe;
    Director::getInstance()->getTouchDispatcher()->addStandardDelegate(&probe, 0);
    int id = 0;
    float x = 10, y = 470;
    GLView::getInstance()->handleTouchesBegin(1, &id, &x, &y);
    // Still the default point: the touch has been accepted but not delivered.
    EXPECT_EQ(probe.where, Point());
    EXPECT_EQ(GLView::getInstance()->queuedInputCount(), 1u);
    h.stepFrames(1);
    // 470 down from the top of the 480-high frame is 10 up from the bottom.
    EXPECT_EQ(probe.where, Point(10, 10));
    Director::getInstance()->getTouchDispatcher()->removeAllDelegates();
}
