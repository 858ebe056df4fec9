// Grid effects through the director on the headless context: each effect
// changes the picture while it runs, and one (a ripple) is compared with its
// reference. Tile fades end with the node gone from view.
#include <gtest/gtest.h>

#include <functional>

#include "stage/action/FadeOutBLTiles.h"
#include "stage/action/FadeOutDownTiles.h"
#include "stage/action/FadeOutTRTiles.h"
#include "stage/action/FadeOutUpTiles.h"
#include "stage/action/FlipX3D.h"
#include "stage/action/FlipY3D.h"
#include "stage/action/JumpTiles3D.h"
#include "stage/action/Lens3D.h"
#include "stage/action/Liquid.h"
#include "stage/action/Ripple3D.h"
#include "stage/action/Shaky3D.h"
#include "stage/action/ShakyTiles3D.h"
#include "stage/action/ShatteredTiles3D.h"
#include "stage/action/ShuffleTiles.h"
#include "stage/action/SplitCols.h"
#include "stage/action/SplitRows.h"
#include "stage/action/TurnOffTiles.h"
#include "stage/action/Twirl.h"
#include "stage/action/Waves.h"
#include "stage/action/Waves3D.h"
#include "stage/action/WavesTiles3D.h"
#include "stage/base/AutoreleasePool.h"
#include "stage/core/Director.h"
#include "stage/core/GLView.h"
#include "stage/scene/Layer.h"
#include "stage/scene/LayerColor.h"
#include "stage/scene/Scene.h"
#include "support/RenderTestSupport.h"

using namespace stage;

namespace {

// Holds a factory rather than an action: actions are autoreleased and tied to one run, while this
// table lives for the whole program.
struct Effect {
    const char* name;
    std::function<Action*()> make;
};

// Over the 320 × 480 window this gives cells of 20 × 20 points.
const Size kGrid(16, 24);
const Point kMiddle(160, 240);

// Each effect lasts one second, so a single frame count catches all of them in mid-course. The
// flips and splits take no grid size.
const Effect kEffects[] = {
    {"Shaky3D", [] { return Shaky3D::create(1, kGrid, 6, true); }},
    {"Waves3D", [] { return Waves3D::create(1, kGrid, 3, 40); }},
    {"FlipX3D", [] { return FlipX3D::create(1); }},
    {"FlipY3D", [] { return FlipY3D::create(1); }},
    {"Ripple3D", [] { return Ripple3D::create(1, kGrid, kMiddle, 200, 4, 60); }},
    {"Liquid", [] { return Liquid::create(1, kGrid, 2, 20); }},
    {"Waves", [] { return Waves::create(1, kGrid, 2, 20, true, true); }},
    {"Twirl", [] { return Twirl::create(1, kGrid, kMiddle, 1, 3); }},
    {"ShakyTiles3D", [] { return ShakyTiles3D::create(1, kGrid, 6, false); }},
    {"ShatteredTiles3D", [] { return ShatteredTiles3D::create(1, kGrid, 12, false); }},
    {"ShuffleTiles", [] { return ShuffleTiles::create(1, kGrid, 5); }},
    {"FadeOutTRTiles", [] { return FadeOutTRTiles::create(1, kGrid); }},
    {"FadeOutBLTiles", [] { return FadeOutBLTiles::create(1, kGrid); }},
    {"FadeOutUpTiles", [] { return FadeOutUpTiles::create(1, kGrid); }},
    {"FadeOutDownTiles", [] { return FadeOutDownTiles::create(1, kGrid); }},
    {"TurnOffTiles", [] { return TurnOffTiles::create(1, kGrid, 3); }},
    {"WavesTiles3D", [] { return WavesTiles3D::create(1, kGrid, 2, 60); }},
    {"JumpTiles3D", [] { return JumpTiles3D::create(1, kGrid, 2, 60); }},
    {"SplitRows", [] { return SplitRows::create(1, 5); }},
    {"SplitCols", [] { return SplitCols::create(1, 5); }},
    {"Lens3D", [] { return Lens3D::create(1, kGrid, kMiddle, 120); }},
};

class GridEffects : public rt::DirectorFrameTest {
protected:
    // A scene whose layer carries a checker of coloured squares.
    Layer* makeScene() {
        Scene* s = Scene::create();
        // The background is a sibling of the layer, so an effect run on the layer leaves it alone
        // and it shows wherever tiles vanish.
        s->addChild(LayerColor::create(Color4B(20, 20, 20, 255)));
        Layer* layer = Layer::create();
        // Four columns and six rows of 80-point squares cover the 320 × 480 window exactly.
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 4; ++x) {
                // Neighbours differ in colour, so a small shift of the picture already changes
                // pixels along the edges.
                bool on = (x + y) % 2 == 0;
                LayerColor* sq = LayerColor::create(on ? Color4B(230, 120, 0, 255) : Color4B(0, 140, 220, 255), 80, 80);
                sq->setPosition(x * 80.f, y * 80.f);
                layer->addChild(sq);
            }
        s->addChild(layer);
        Director::getInstance()->runWithScene(s);
        // The scene owns the layer; the pointer is good only until the director is reset.
        return layer;
    }
};

}  // namespace

TEST_F(GridEffects, EachEffectChangesThePictureWhileItRuns) {
    for (const Effect& e : kEffects) {
        SCOPED_TRACE(e.name);
        Layer* layer = makeScene();
        // Taken before the action starts, as the unaltered picture to compare with.
        Image still = frame();
        layer->runAction(e.make());
        Image mid;
        for (int i = 0; i < 27; ++i) mid = frame();  // t ≈ 0.43
        // Demands a difference of more than 40 out of 255 in some channel, well above rounding
        // noise.
        EXPECT_GT(rt::maxChannelDifference(mid, still), 40) << "the effect shows nothing";
        // All effects run inside one test, so the clean-up between tests does not happen here. The
        // old scene goes first, then the pool is drained, and the view and renderer are attached
        // again, since the next pass needs both to draw.
        Director::getInstance()->reset();
        AutoreleasePool::current()->drain();
        Director::getInstance()->setOpenGLView(GLView::getInstance());
        Director::getInstance()->setRenderer(gl_.renderer.get());
    }
}

TEST_F(GridEffects, RippleFrameMatchesItsReference) {
    Layer* layer = makeScene();
    // Twice as fine as kGrid in each direction, with cells of 10 × 10 points.
    layer->runAction(Ripple3D::create(1, Size(32, 48), kMiddle, 220, 4, 160));
    Image mid;
    // Must stay at 21 frames, about a third of a second into the ripple, because the reference
    // shows that moment.
    for (int i = 0; i < 21; ++i) mid = frame();
    // An empty answer means the pictures match; otherwise the text says what differs and is
    // printed with the failure.
    std::string why = rt::compareWithReference(mid, "grid_ripple3d", 3);
    EXPECT_TRUE(why.empty()) << why;
}

TEST_F(GridEffects, TileFadeEndsWithTheNodeGone) {
    Layer* layer = makeScene();
    layer->runAction(FadeOutUpTiles::create(0.5f, kGrid));
    Image img;
    // The fade takes 30 frames at 60 a second; the other ten show that the layer stays out of view
    // after the action has ended.
    for (int i = 0; i < 40; ++i) img = frame();
    EXPECT_EQ(layer->numberOfRunningActions(), 0u);
    const uint8_t* p = img.pixelAt(40, 240);
    // Red and blue are both needed: an orange square would give 230 and 0, a blue one 0 and 220,
    // and only the background gives 20 for both.
    EXPECT_NEAR(p[0], 20, 2);  // only the background is left
    EXPECT_NEAR(p[2], 20, 2);
}
