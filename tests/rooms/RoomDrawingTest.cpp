// What the rooms leave undrawn, on the headless GL context at 320 × 480: a
// road strip draws only its roads, the diagnosis room's taller background
// copy is drawn only where it shows, and the locked X-ray view, redrawn in
// one pass each frame, holds what the two halves of its drawing give. Each
// saving must leave the frame exactly as it was.
#include <functional>

#include "FractureFixture.h"
#include "Phase1.h"
#include "stage/render/Image.h"
#include "stage/render/Texture2D.h"
#include "stage/scene/RenderTexture.h"
#include "stage_test/HeadlessScreen.h"

using namespace rooms_test;
using stage::testing::HeadlessScreen;

namespace {

void forEachNode(stage::Node* root, const std::function<void(stage::Node*)>& f) {
    f(root);
    for (stage::Node* child : root->getChildren()) forEachNode(child, f);
}

// Pixels whose colour differs at all.
int differingPixels(const stage::Image& a, const stage::Image& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += HeadlessScreen::channelDifference(a, b, x, y) > 0;
    return n;
}

class RoomDrawing : public FractureTest {
protected:
    void SetUp() override {
        STAGE_SKIP_WITHOUT_GL(gl_.start(), "no headless GL context");
    }
    void TearDown() override { gl_.stop(); }

    // Nothing moves from here on: two frames differ only by what a test changed.
    void holdStill() {
        forEachNode(harness_.runningScene(), [](stage::Node* n) { n->pauseSchedulerAndActions(); });
    }
    stage::Image frame() {
        harness_.stepFrames(1);
        return gl_.read();
    }
    // Pixels the last frame filled, blended or not (the opaque interiors of
    // large pictures go out with blending off).
    double filledPixels() const {
        return gl_.renderer()->blendedPixelsLastFrame() + gl_.renderer()->opaquePixelsLastFrame();
    }
    stage::Image viewContents() {
        stage::Image image;
        EXPECT_TRUE(xray().target()->newImage(image));
        return image;
    }

    HeadlessScreen gl_;
};

}  // namespace

TEST_F(RoomDrawing, ARoadStripDrawsOnlyItsRoads) {
    openRoom();
    harness_.stepSeconds(1.0);
    holdStill();
    stage::Node* strip = room->getChildren()[0];
    ASSERT_EQ(allByPicture("Playarea_Road.png").size(), 4u);
    for (stage::Node* road : strip->getChildren()) road->setVisible(false);
    frame();
    const double withEmptyStrip = filledPixels();
    strip->setVisible(false);
    frame();
    EXPECT_EQ(withEmptyStrip, filledPixels()) << "the strip layer draws a quad of its own";
}

TEST_F(RoomDrawing, TheTallerBackgroundIsDrawnOnlyThroughTheWindowWithTheSameFrame) {
    open<Phase1>();
    harness_.stepSeconds(1.0);
    holdStill();
    const std::vector<stage::Sprite*> backgrounds = allByPicture("Playarea_bg.png");
    ASSERT_EQ(backgrounds.size(), 2u);
    stage::Sprite* tall = backgrounds[0]->getScaleY() > backgrounds[1]->getScaleY() ? backgrounds[0] : backgrounds[1];
    const stage::Size picture(static_cast<float>(tall->getTexture()->pixelsWide()),
                              static_cast<float>(tall->getTexture()->pixelsHigh()));
    ASSERT_LT(tall->getContentSize().height, picture.height * 0.3f) << "the taller copy is drawn whole";

    const stage::Image cropped = frame();
    const double croppedFill = filledPixels();
    // The whole picture back where it was built.
    tall->setTextureRect(stage::Rect(0, 0, picture.width, picture.height));
    tall->setPosition(at(384, 512));
    const stage::Image whole = frame();
    EXPECT_EQ(differingPixels(cropped, whole), 0);
    EXPECT_LT(croppedFill, filledPixels() - 0.8 * 320 * 480);
}

TEST_F(RoomDrawing, TheLockedViewFollowsTheRoomEachFrameAndHoldsTheTwoHalvesOfItsDrawing) {
    openRoom();
    harness_.stepSeconds(1.0);
    lockXray();
    ASSERT_NE(xray().target(), nullptr);
    frame();
    const stage::Image before = viewContents();
    harness_.stepSeconds(0.5);
    const stage::Image later = viewContents();
    EXPECT_GT(differingPixels(before, later), 100) << "the view does not follow the breathing patient";

    holdStill();
    const stage::Image onePass = viewContents();
    xray().clearTexture();
    xray().drawTexture();
    EXPECT_EQ(differingPixels(onePass, viewContents()), 0);
}
