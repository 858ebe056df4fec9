// The X-ray view on the headless GL context at 320 × 480: with the machine
// locked over the arm, the frame shows the room's copy in the render target
// everywhere except inside the mask's hole, where the X-ray body picture
// beneath shows. A half-transparent mask must give an even mix of the two:
// that fails when the cut also darkens the copy's colour (colour writes not
// masked), and the full hole fails when the target is blended as
// premultiplied or when the mask does not cut the alpha.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "FractureFixture.h"
#include "stage/core/GLView.h"
#include "stage/render/Image.h"
#include "stage/scene/RenderTexture.h"
#include "stage_test/HeadlessScreen.h"

using namespace rooms_test;

namespace {

// Every node under `root`, root included.
void forEachNode(stage::Node* root, const std::function<void(stage::Node*)>& f) {
    f(root);
    for (stage::Node* child : root->getChildren()) forEachNode(child, f);
}

class FractureXrayView : public FractureTest {
protected:
    void SetUp() override {
        STAGE_SKIP_WITHOUT_GL(gl_.start(), "no headless GL context");
    }
    void TearDown() override { gl_.stop(); }

    // One frame drawn; the screen as the player sees it.
    stage::Image frame() {
        harness_.stepFrames(1);
        return gl_.read();
    }
    stage::Image targetContents() {
        stage::Image image;
        EXPECT_TRUE(xray().target()->newImage(image));
        return image;
    }

    stage::testing::HeadlessScreen gl_;
};

}  // namespace

TEST_F(FractureXrayView, TheBodyShowsOnlyThroughTheMasksHole) {
    openRoom();
    harness_.stepSeconds(1.0);
    lockXray();
    ASSERT_NE(xray().target(), nullptr);
    // Hold the room still (the patient breathes, the road moves), and leave
    // out what is drawn over the view, so the frame is the view alone.
    forEachNode(room, [](stage::Node* n) { n->pauseSchedulerAndActions(); });
    for (stage::Node* child : room->getChildren())
        if (child->getZOrder() > 3) child->setVisible(false);

    // The room's copy before the cut, and the X-ray body picture alone.
    xray().clearTexture();
    const stage::Image copy = targetContents();
    xray().target()->setVisible(false);
    const stage::Image body = frame();
    xray().target()->setVisible(true);

    xray().xray_view();
    const stage::Image cut = targetContents();
    const stage::Image full = frame();
    xray().mask()->setOpacity(128);
    xray().xray_view();
    const stage::Image half = frame();

    ASSERT_EQ(copy.width(), 320);
    ASSERT_EQ(copy.height(), 480);
    using stage::testing::HeadlessScreen;
    int holePixels = 0, bluish = 0, badOutside = 0, badHole = 0, badHalf = 0;
    double sumX = 0, sumY = 0;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 320; ++x) {
            const int alpha = cut.pixelAt(x, y)[3];
            if (alpha == 255) {
                badOutside += HeadlessScreen::channelDifference(full, copy, x, y) > 3;
            } else if (alpha == 0) {
                ++holePixels;
                sumX += x;
                sumY += 479 - y;
                badHole += HeadlessScreen::channelDifference(full, body, x, y) > 3;
                // The X-ray picture is dark blue with pale bones; black or the
                // room here means the body is missing or misplaced.
                const uint8_t* b = body.pixelAt(x, y);
                bluish += b[2] >= 60 && b[2] > b[0];
                int worst = 0;
                for (int c = 0; c < 3; ++c) {
                    const int mix = (copy.pixelAt(x, y)[c] + body.pixelAt(x, y)[c] + 1) / 2;
                    worst = std::max(worst, std::abs(half.pixelAt(x, y)[c] - mix));
                }
                badHalf += worst > 4;
            }
        }
    }
    // Pixels on the hole's soft rim are neither; the hole is the mask's window: a disc of 91 layout px radius round
    // (280, 492), 216 units left of and 20 above the locked machine's grip.
    const double expected = 3.14159 * 91 * 320 / 768 * 91 * 480 / 1024;
    EXPECT_NEAR(holePixels, expected, expected * 0.1);
    if (holePixels > 0) {
        EXPECT_NEAR(sumX / holePixels, 280 * 320 / 768.0, 3);
        EXPECT_NEAR(sumY / holePixels, 492 * 480 / 1024.0, 3);
    }
    EXPECT_GT(bluish, holePixels * 9 / 10) << "the X-ray body picture does not show in the hole";
    EXPECT_EQ(badOutside, 0) << "outside the hole the frame differs from the room's copy";
    EXPECT_EQ(badHole, 0) << "inside the hole the frame is not the X-ray body picture";
    EXPECT_EQ(badHalf, 0) << "a half-transparent mask does not mix copy and body evenly";
}

namespace {

// The room's nodes that the view leaves off the screen while it is up.
std::vector<stage::Node*> leftOffScreen(stage::Node* room, const std::vector<stage::Node*>& offBefore) {
    std::vector<stage::Node*> off;
    for (stage::Node* child : room->getChildren())
        if (!child->isDrawnOnScreen() && std::find(offBefore.begin(), offBefore.end(), child) == offBefore.end())
            off.push_back(child);
    return off;
}

}  // namespace

// The view must not change the room around its hole: the road (both strips,
// wherever they are on their way), the patient and the hints look the same
// with the view up as without it. Tolerance: no pixel outside the hole (the
// copy's alpha 255) differs by more than 2 of 255 in any channel.
TEST_F(FractureXrayView, OutsideTheHoleTheRoomLooksAsWithoutTheView) {
    openRoom();
    // Late enough that strip A has left the origin and strip B is in view.
    harness_.stepSeconds(9.0);
    std::vector<stage::Node*> offBefore;
    for (stage::Node* child : room->getChildren())
        if (!child->isDrawnOnScreen()) offBefore.push_back(child);
    lockXray();
    ASSERT_NE(xray().target(), nullptr);
    forEachNode(room, [](stage::Node* n) { n->pauseSchedulerAndActions(); });
    xray().xray_view();
    const stage::Image cut = targetContents();
    const stage::Image withView = frame();

    xray().target()->setVisible(false);
    xray().body()->setVisible(false);
    for (stage::Node* node : leftOffScreen(room, offBefore)) node->setDrawnOnScreen(true);
    const stage::Image without = frame();

    int outside = 0, differing = 0, worst = 0;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 320; ++x) {
            if (cut.pixelAt(x, y)[3] != 255) continue;
            ++outside;
            const int d = stage::testing::HeadlessScreen::channelDifference(withView, without, x, y);
            worst = std::max(worst, d);
            differing += d > 2;
        }
    }
    EXPECT_GT(outside, 320 * 480 * 9 / 10);
    EXPECT_EQ(differing, 0) << "the view changes the room outside its hole (worst channel difference " << worst << ")";
}

// After the band-aid the view stays up for one more second; its copy keeps
// following the room (the road rolls on) until the view closes.
TEST_F(FractureXrayView, TheCopyFollowsTheRoomUntilTheViewCloses) {
    openRoom();
    treatUpToTheBandage();
    BandAidGlobalView* chooser = layBandage();
    ASSERT_NE(chooser, nullptr);
    harness_.tap(centreOf(chooser->colourItem(3)));
    harness_.stepSeconds(1.4);
    ASSERT_EQ(Bandage_injury_done, 2);
    ASSERT_EQ(xray().Xray_State, 2);
    const stage::Image early = targetContents();
    harness_.stepSeconds(0.5);
    ASSERT_EQ(xray().Xray_State, 2) << "the view closed early";
    const stage::Image late = targetContents();
    int changed = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 320; ++x) changed += stage::testing::HeadlessScreen::channelDifference(early, late, x, y) > 8;
    EXPECT_GT(changed, 500) << "the copy froze while the view is still up";
}

// On a frame of 640 × 960 pixels the copy has 640 × 960 pixels: the room
// drawn at twice the scale, not a 320 × 480 copy blown up (which blurs the
// whole room while the view is up).
TEST_F(FractureXrayView, TheCopyHasTheFramesPixels) {
    stage::GLView::getInstance()->setFrameSize(640, 960);
    openRoom();
    harness_.stepSeconds(1.0);
    lockXray();
    ASSERT_NE(xray().target(), nullptr);
    EXPECT_EQ(xray().target()->pixelsWide(), 640);
    EXPECT_EQ(xray().target()->pixelsHigh(), 960);
    EXPECT_FLOAT_EQ(xray().target()->getSprite()->boundingBox().size.width, 320.0f) << "the copy covers the window";
    forEachNode(room, [](stage::Node* n) { n->pauseSchedulerAndActions(); });
    xray().clearTexture();
    const stage::Image sharp = targetContents();
    ASSERT_EQ(sharp.width(), 640);
    ASSERT_EQ(sharp.height(), 960);

    // The same room copied at one pixel a point, to compare 2 × 2 blocks with.
    stage::RenderTexture* plain = stage::RenderTexture::create(320, 480);
    ASSERT_NE(plain, nullptr);
    plain->beginWithClear(0, 0, 0, 1);
    for (stage::Node* node : room->xrayCopyNodes()) plain->visitNode(node);
    plain->end();
    stage::Image coarse;
    ASSERT_TRUE(plain->newImage(coarse));

    long total = 0;
    int far = 0;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 320; ++x) {
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx) sum += sharp.pixelAt(2 * x + dx, 2 * y + dy)[c];
                const int d = std::abs((sum + 2) / 4 - coarse.pixelAt(x, y)[c]);
                total += d;
                far += d > 48;
            }
        }
    }
    // Texture filtering differs at the two scales along edges only.
    EXPECT_LT(static_cast<double>(total) / (320 * 480 * 3), 3.0) << "the sharp copy is not the room at twice the scale";
    EXPECT_LT(far, 320 * 480 * 3 / 100);
}
