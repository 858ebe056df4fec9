// Scene transitions driven through the director on the headless context:
// each of the 34 kinds shows, half-way, a frame unlike both still scenes and
// unlike every other kind, and then hands over to the new scene, which runs
// alone. Three of them are also compared with reference pictures.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "stage/base/AutoreleasePool.h"
#include "stage/core/Director.h"
#include "stage/core/GLView.h"
#include "stage/render/Image.h"
#include "stage/render/Texture2D.h"
#include "stage/scene/LayerColor.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Sprite.h"
#include "stage/scene/TransitionCrossFade.h"
#include "stage/scene/TransitionFade.h"
#include "stage/scene/TransitionFadeBL.h"
#include "stage/scene/TransitionFadeDown.h"
#include "stage/scene/TransitionFadeTR.h"
#include "stage/scene/TransitionFadeUp.h"
#include "stage/scene/TransitionFlipAngular.h"
#include "stage/scene/TransitionFlipX.h"
#include "stage/scene/TransitionFlipY.h"
#include "stage/scene/TransitionJumpZoom.h"
#include "stage/scene/TransitionMoveInB.h"
#include "stage/scene/TransitionMoveInL.h"
#include "stage/scene/TransitionMoveInR.h"
#include "stage/scene/TransitionMoveInT.h"
#include "stage/scene/TransitionPageTurn.h"
#include "stage/scene/TransitionProgress.h"
#include "stage/scene/TransitionProgressHorizontal.h"
#include "stage/scene/TransitionProgressInOut.h"
#include "stage/scene/TransitionProgressOutIn.h"
#include "stage/scene/TransitionProgressRadialCCW.h"
#include "stage/scene/TransitionProgressRadialCW.h"
#include "stage/scene/TransitionProgressVertical.h"
#include "stage/scene/TransitionRotoZoom.h"
#include "stage/scene/TransitionShrinkGrow.h"
#include "stage/scene/TransitionSlideInB.h"
#include "stage/scene/TransitionSlideInL.h"
#include "stage/scene/TransitionSlideInR.h"
#include "stage/scene/TransitionSlideInT.h"
#include "stage/scene/TransitionSplitCols.h"
#include "stage/scene/TransitionSplitRows.h"
#include "stage/scene/TransitionTurnOffTiles.h"
#include "stage/scene/TransitionZoomFlipAngular.h"
#include "stage/scene/TransitionZoomFlipX.h"
#include "stage/scene/TransitionZoomFlipY.h"
#include "support/RenderTestSupport.h"

using namespace stage;

namespace {

using Make = std::function<Scene*(float, Scene*)>;

// Ties a printable label to a factory, so one loop can build every transition without knowing its
// class.
struct Kind {
    const char* name;
    // Takes the duration in seconds and the incoming scene, and returns the transition as a plain
    // Scene for the director to run.
    Make make;
};

// Label and factory both come from the one macro argument, so a failure message can't name a
// different class from the one that was built.
#define KIND(T) Kind{#T, [](float d, Scene* s) -> Scene* { return T::create(d, s); }}

// Order matters: the reference picture test picks its makers by position (0 cross fade, 7 flip X,
// 14 page turn). Insert a kind before one of these and that test compares the wrong effect with
// its picture, so append new ones at the end and raise the expected count of 34.
const Kind kKinds[] = {
    KIND(TransitionCrossFade),        KIND(TransitionFade),           KIND(TransitionFadeBL),
    KIND(TransitionFadeDown),         KIND(TransitionFadeTR),         KIND(TransitionFadeUp),
    KIND(TransitionFlipAngular),      KIND(TransitionFlipX),          KIND(TransitionFlipY),
    KIND(TransitionJumpZoom),         KIND(TransitionMoveInB),        KIND(TransitionMoveInL),
    KIND(TransitionMoveInR),          KIND(TransitionMoveInT),        KIND(TransitionPageTurn),
    KIND(TransitionProgress),         KIND(TransitionProgressHorizontal), KIND(TransitionProgressInOut),
    KIND(TransitionProgressOutIn),    KIND(TransitionProgressRadialCCW), KIND(TransitionProgressRadialCW),
    KIND(TransitionProgressVertical), KIND(TransitionRotoZoom),       KIND(TransitionShrinkGrow),
    KIND(TransitionSlideInB),         KIND(TransitionSlideInL),       KIND(TransitionSlideInR),
    KIND(TransitionSlideInT),         KIND(TransitionSplitCols),      KIND(TransitionSplitRows),
    KIND(TransitionTurnOffTiles),     KIND(TransitionZoomFlipAngular), KIND(TransitionZoomFlipX),
    KIND(TransitionZoomFlipY),
};

// A scene with a coloured background and a marker square off-centre, so
// moves, turns and flips all change the picture.
Scene* stillScene(const Color4B& bg, const Color4B& mark, float mx, float my) {
    Scene* s = Scene::create();
    s->addChild(LayerColor::create(bg));
    LayerColor* m = LayerColor::create(mark, 80, 120);
    m->setPosition(mx, my);
    s->addChild(m);
    return s;
}

class Transitions : public rt::DirectorFrameTest {};

}  // namespace

TEST_F(Transitions, EveryKindIsItsOwnAndHandsOverToTheNewScene) {
    ASSERT_EQ(sizeof kKinds / sizeof kKinds[0], 34u);
    Director* d = Director::getInstance();
    // The key is the complete pixel data of a half-way frame and the value is the kind that first
    // produced it, so only byte-for-byte equal frames collide.
    std::map<std::vector<uint8_t>, std::string> seen;
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        Scene* a = stillScene(Color4B(200, 30, 30, 255), Color4B(255, 255, 255, 255), 30, 300);
        d->runWithScene(a);
        Image still = frame();
        Image stillA = frame();
        Scene* b = stillScene(Color4B(30, 30, 200, 255), Color4B(255, 220, 0, 255), 200, 60);
        // The pointer is still compared after the transition has finished, so the test holds its
        // own reference until the release at the end of the turn.
        b->retain();
        d->replaceScene(k.make(0.5f, b));
        // Each pass of the loop overwrites this, leaving the sixteenth frame: the first is t = 0,
        // so the last is 15 / 30 = 0.5.
        Image mid;
        // 0.5 s = 30 frames; the frame after the switch is t = 0; take t ≈ 0.5.
        for (int i = 0; i < 16; ++i) mid = frame();
        EXPECT_GT(rt::maxChannelDifference(mid, stillA), 40) << "looks like the old scene half-way";
        // Sixteen frames have run, and 20 more make 36. The duration ends on the 31st, which
        // leaves five to spare for the handover.
        for (int i = 0; i < 20; ++i) frame();
        // While the effect lasts, the running scene is the transition object itself, so equality
        // with b shows that the wrapper is gone.
        EXPECT_EQ(d->getRunningScene(), b) << "the new scene does not run alone after the duration";
        Image stillB = frame();
        // This check has to wait until here, because b can't be captured on its own before the
        // handover.
        EXPECT_GT(rt::maxChannelDifference(mid, stillB), 40) << "looks like the new scene half-way";
        // emplace leaves an existing entry alone, so on a collision the iterator still names the
        // earlier kind for the message.
        auto [it, fresh] = seen.emplace(mid.data(), k.name);
        EXPECT_TRUE(fresh) << "same half-way frame as " << it->second;
        b->release();
        // Every kind starts from a reset director. The pool is drained at once so that
        // autoreleased nodes don't pile up over the turns, and the view and renderer are set again
        // for the next runWithScene.
        d->reset();
        AutoreleasePool::current()->drain();
        d->setOpenGLView(GLView::getInstance());
        d->setRenderer(gl_.renderer.get());
    }
}

TEST_F(Transitions, FramesUnderWayMatchTheirReferences) {
    struct Case {
        const char* reference;
        Make make;
    } cases[] = {
        {"transition_crossfade", kKinds[0].make},
        {"transition_flipx", kKinds[7].make},
        {"transition_pageturn", kKinds[14].make},
    };
    Director* d = Director::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reference);
        d->runWithScene(stillScene(Color4B(200, 30, 30, 255), Color4B(255, 255, 255, 255), 30, 300));
        frame();
        // No retain is needed here, as b isn't touched after being handed to the transition.
        Scene* b = stillScene(Color4B(30, 30, 200, 255), Color4B(255, 220, 0, 255), 200, 60);
        d->replaceScene(c.make(1.0f, b));
        Image mid;
        // A third of the way (t = 20 / 60), where each effect is well under way.
        for (int i = 0; i < 21; ++i) mid = frame();
        // The result is a description of the mismatch, empty when the frame agrees with the
        // picture.
        std::string why = rt::compareWithReference(mid, c.reference, 3);
        EXPECT_TRUE(why.empty()) << why;
        d->reset();
        AutoreleasePool::current()->drain();
        d->setOpenGLView(GLView::getInstance());
        d->setRenderer(gl_.renderer.get());
    }
}

TEST_F(Transitions, ReplacedHalfWayTheTransitionLetsGoCleanly) {
    Director* d = Director::getInstance();
    d->runWithScene(stillScene(Color4B(200, 30, 30, 255), Color4B(255, 255, 255, 255), 30, 300));
    frame();
    Scene* b = stillScene(Color4B(30, 30, 200, 255), Color4B(255, 220, 0, 255), 200, 60);
    // Keeps b alive after the transition drops it, so that isRunning can still be asked below.
    b->retain();
    d->replaceScene(TransitionFade::create(1.0f, b));
    // The tenth frame is t = 9 / 60, so the one-second fade is only 15% through when it is
    // replaced.
    for (int i = 0; i < 10; ++i) frame();
    Scene* c = stillScene(Color4B(30, 200, 30, 255), Color4B(0, 0, 0, 255), 100, 100);
    d->replaceScene(c);
    Image img;
    for (int i = 0; i < 3; ++i) img = frame();
    EXPECT_EQ(d->getRunningScene(), c);
    EXPECT_FALSE(b->isRunning());  // the scene that never got to run was taken out again
    // Index 1 is green: 200 in the background of c but 30 in both others. The point lies right of
    // the marker, which is 80 wide and placed at x = 100, so an exact 200 also shows that no fade
    // tint remains.
    EXPECT_EQ(img.pixelAt(300, 10)[1], 200);
    b->release();
}
