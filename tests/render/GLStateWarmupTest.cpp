// The GL state warm-up draws before the first frame, or behind it a few at
// a time before each later frame's drawing: the frames after it must look
// exactly as they would have without it (nothing of it left on the screen,
// no target left bound, no colour channel left masked off), and the frame
// that sets up a transition draws all that is left, so no fade meets a
// state the driver has not compiled.
#include <gtest/gtest.h>

#include <vector>

#include "stage/core/Director.h"
#include "stage/core/Scheduler.h"
#include "stage/render/GLStateWarmup.h"
#include "stage/render/Texture2D.h"
#include "stage/scene/LayerColor.h"
#include "stage/scene/Scene.h"
#include "stage/scene/TransitionFade.h"
#include "support/RenderTestSupport.h"

using namespace stage;

namespace {

Texture2D* texture(uint8_t alpha) {
    std::vector<uint8_t> px(4 * 4 * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = static_cast<uint8_t>(40 * (i / 4 % 4));
        px[i + 1] = 200;
        px[i + 2] = 90;
        px[i + 3] = alpha;
    }
    auto* t = new Texture2D();
    t->initWithRGBA(px.data(), 4, 4);
    return t;
}

void quad(RenderVertex q[4], float x0, float y0, float x1, float y1) {
    const float xs[4] = {x0, x1, x0, x1}, ys[4] = {y0, y0, y1, y1};
    const float us[4] = {0, 1, 0, 1}, vs[4] = {1, 1, 0, 0};
    for (int i = 0; i < 4; ++i) q[i] = RenderVertex{xs[i], ys[i], us[i], vs[i], 255, 255, 255, 255};
}

enum class Warm { None, First, Behind };

// Two frames: one whose first draw is blended (the frame is cleared), one
// whose first draw is opaque over the whole frame (the clear is left out).
// Behind: one warm-up draw before the first frame, the rest before the
// second.
std::vector<Image> drawFrames(Warm warm) {
    rt::GLFixture gl;
    EXPECT_TRUE(gl.start(32, 48));
    gl.renderer->setDesignSize(32, 48);
    if (warm == Warm::Behind) {
        GLStateWarmup::defer();
        EXPECT_TRUE(GLStateWarmup::pending());
    }
    if (warm == Warm::First) {
        EXPECT_GT(GLStateWarmup::run(*gl.renderer), 0);
        // It reaches the renderer's own shortcuts too: the program without
        // the colour and nearest sampling of texels drawn one to a pixel.
        EXPECT_GT(gl.renderer->plainDrawsLastFrame(), 0);
        EXPECT_GT(gl.renderer->nearestDrawsLastFrame(), 0);
    }
    Texture2D* seeThrough = texture(128);
    Texture2D* opaque = texture(255);
    std::vector<Image> frames;
    RenderVertex q[4];

    if (warm == Warm::Behind) {
        EXPECT_EQ(GLStateWarmup::runSome(*gl.renderer, 0, false), 1);
    }
    gl.renderer->beginFrame();
    quad(q, 4, 4, 20, 30);
    gl.renderer->drawQuad(seeThrough, q, BlendFunc::ALPHA_PREMULTIPLIED);
    gl.renderer->endFrame();
    frames.push_back(gl.screen());

    if (warm == Warm::Behind) {
        EXPECT_GT(GLStateWarmup::runSome(*gl.renderer, 0, true), 1);
        EXPECT_FALSE(GLStateWarmup::pending());
    }
    gl.renderer->beginFrame();
    quad(q, 0, 0, 32, 48);
    gl.renderer->drawQuad(opaque, q, BlendFunc::ALPHA_PREMULTIPLIED);
    quad(q, 10, 10, 30, 40);
    gl.renderer->drawQuad(seeThrough, q, BlendFunc::ALPHA_NON_PREMULTIPLIED);
    gl.renderer->endFrame();
    EXPECT_FALSE(gl.renderer->clearedLastFrame());
    frames.push_back(gl.screen());

    seeThrough->release();
    opaque->release();
    gl.stop();
    return frames;
}

}  // namespace

TEST(GLStateWarmup, FramesAfterItLookAsWithoutIt) {
    std::vector<Image> plain = drawFrames(Warm::None);
    for (Warm warm : {Warm::First, Warm::Behind}) {
        SCOPED_TRACE(warm == Warm::First ? "before the first frame" : "behind it");
        std::vector<Image> warmed = drawFrames(warm);
        ASSERT_EQ(plain.size(), warmed.size());
        for (size_t i = 0; i < plain.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(rt::maxChannelDifference(plain[i], warmed[i]), 0);
        }
    }
}

class GLStateWarmupBehind : public rt::DirectorFrameTest {};

// The director leaves the first frame to compile what it draws, then draws
// what is left before later frames; the frame that sets up a fade (as a tap
// does, during the update) finishes it, and the fade's frames look as
// without any warm-up.
TEST_F(GLStateWarmupBehind, TheFrameThatSetsUpAFadeFinishesIt) {
    auto scene = [](uint8_t r) {
        Scene* s = Scene::create();
        s->addChild(LayerColor::create(Color4B(r, 90, 40, 255)));
        return s;
    };
    std::vector<Image> frames[2];
    for (int pass = 0; pass < 2; ++pass) {
        const bool behind = pass == 1;
        if (behind) GLStateWarmup::defer();
        Director* d = Director::getInstance();
        d->runWithScene(scene(200));
        frames[pass].push_back(frame());
        if (behind) {
            EXPECT_TRUE(GLStateWarmup::pending()) << "the first frame draws only its own";
        }
        Scene* next = scene(20);
        next->retain();
        int updates = 0;
        d->getScheduler()->scheduleUpdate(next, 0, false, [&](float) {
            if (++updates == 1) d->replaceScene(TransitionFade::create(0.5f, next));
        });
        frames[pass].push_back(frame());  // sets up the fade
        EXPECT_FALSE(GLStateWarmup::pending());
        for (int i = 0; i < 12; ++i) frames[pass].push_back(frame());
        d->getScheduler()->unscheduleUpdate(next);
        next->release();
        TearDown();
        SetUp();
    }
    ASSERT_EQ(frames[0].size(), frames[1].size());
    for (size_t i = 0; i < frames[0].size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rt::maxChannelDifference(frames[0][i], frames[1][i]), 0);
    }
}
