// Node wrappers drawn on the headless GL context: imageChange swaps only the
// texture (a larger picture shows only the part that fits the old rectangle,
// a smaller one is stretched over it), and layers fill only what they should.
#include <gtest/gtest.h>

#include "ToolkitFixtures.h"
#include "VYNImage.h"
#include "VYNLayer.h"
#include "stage/action/FadeIn.h"
#include "stage/render/Image.h"
#include "stage_test/HeadlessScreen.h"

using toolkit_test::Rgba;

namespace {

const Rgba kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255}, kYellow{255, 255, 0, 255},
    kWhite{255, 255, 255, 255};
// Per channel; llvmpipe samples texel centres exactly, the slack covers
// filtering at the texel edges we stay away from.
const int kTolerance = 8;

class NodeWrappersRender : public ::testing::Test, public toolkit_test::ToolkitScene {
protected:
    void SetUp() override {
        STAGE_SKIP_WITHOUT_GL(gl_.start(), "no headless GL context");

        const std::string& dir = harness.writableDir();
        toolkit_test::writeSolid(dir, "base40.png", 40, 40, kWhite);
        // 80 × 80: red top-left quarter, blue elsewhere.
        toolkit_test::writePicture(dir, "big80.png", 80, 80,
                                   [](int x, int y) { return x < 40 && y < 40 ? kRed : kBlue; });
        // 20 × 20: green left half, yellow right half.
        toolkit_test::writePicture(dir, "small20.png", 20, 20, [](int x, int) { return x < 10 ? kGreen : kYellow; });
    }

    void TearDown() override { gl_.stop(); }

    stage::Image frame() {
        harness.stepFrames(1);
        return gl_.read();
    }

    // The pixel at design point (x, y) (y up).
    static void expectPixel(const stage::Image& image, int x, int y, Rgba want, const char* why) {
        const uint8_t* p = image.pixelAt(x, image.height() - 1 - y);
        EXPECT_NEAR(p[0], want.r, kTolerance) << why << " at " << x << "," << y;
        EXPECT_NEAR(p[1], want.g, kTolerance) << why << " at " << x << "," << y;
        EXPECT_NEAR(p[2], want.b, kTolerance) << why << " at " << x << "," << y;
    }

    stage::testing::HeadlessScreen gl_;
};

// The sprite covers x 140..180, y 220..260 in design points (= pixels).
TEST_F(NodeWrappersRender, LargerPictureShowsOnlyThePartInTheOldRectangle) {
    VYNImage* image = VYNImage::imageAdd(scene, "base40.png", 160, 240);
    stage::Image before = frame();
    expectPixel(before, 150, 250, kWhite, "the first picture");

    image->imageChange("big80.png");
    EXPECT_EQ(image->fetchWidth(), 40.f);
    EXPECT_EQ(image->fetchHeight(), 40.f);
    stage::Image after = frame();
    // Every corner of the sprite shows the red top-left quarter of the new
    // picture; a whole picture squeezed in would show blue in three of them.
    expectPixel(after, 145, 255, kRed, "top left");
    expectPixel(after, 175, 255, kRed, "top right");
    expectPixel(after, 145, 225, kRed, "bottom left");
    expectPixel(after, 175, 225, kRed, "bottom right");
    expectPixel(after, 185, 240, {0, 0, 0, 255}, "outside stays clear");
}

TEST_F(NodeWrappersRender, SmallerPictureIsStretchedOverTheOldRectangle) {
    VYNImage* image = VYNImage::imageAdd(scene, "base40.png", 160, 240);
    image->imageChange("small20.png");
    stage::Image after = frame();
    // Stretched: green over the left 20 points, yellow over the right 20. At
    // its own size the picture would be yellow from x 150 on.
    expectPixel(after, 145, 240, kGreen, "left quarter");
    expectPixel(after, 155, 240, kGreen, "second quarter");
    expectPixel(after, 165, 240, kYellow, "third quarter");
    expectPixel(after, 175, 240, kYellow, "right quarter");
    expectPixel(after, 155, 258, kGreen, "near the top edge");
    expectPixel(after, 165, 222, kYellow, "near the bottom edge");
}

TEST_F(NodeWrappersRender, ColourLayersFillTheirSizeAndPlainLayersDrawNothing) {
    VYNLayer* plain = VYNLayer::layerAdd(scene);
    VYNLayer::layerAdd(scene, 0, 0, 255, 255, 100, 50)->applyPosition(20, 30);
    VYNImage::imageAdd(plain, "base40.png", 250, 400);  // a plain layer's children still draw
    plain->setColor(stage::Color3B(255, 0, 0));         // even tinted and made opaque,
    plain->setOpacity(255);                             // its own fill stays off
    plain->runAction(stage::FadeIn::create(0.1f));
    harness.stepFrames(10);
    stage::Image shot = frame();
    expectPixel(shot, 25, 35, kBlue, "inside the sized colour layer");
    expectPixel(shot, 115, 75, kBlue, "its far corner");
    expectPixel(shot, 125, 35, {0, 0, 0, 255}, "right of it");
    expectPixel(shot, 25, 85, {0, 0, 0, 255}, "above it");
    expectPixel(shot, 200, 200, {0, 0, 0, 255}, "the plain layer shows no colour");
    expectPixel(shot, 250, 400, kWhite, "the plain layer's child");
}

}  // namespace
