/*
 * Runs a timed change between two scenes as a scene of its own, and supplies the drawing helpers
 * its effects are built from. onEnter starts the clock, update advances it, and finish hands the
 * incoming scene to the Director. On each visit the elapsed share of the duration goes to
 * drawTransition, which subclasses replace. Helpers either visit a scene live under a transform or
 * draw parts of a picture of it, taken at most once per frame through capture.
 */
#include "stage/scene/TransitionScene.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "stage/base/Log.h"
#include "stage/core/Director.h"
#include "stage/render/Renderer.h"
#include "stage/render/Texture2D.h"
#include "stage/scene/RenderTexture.h"

namespace stage {

// The result is autoreleased, so a caller that keeps it must retain it; a null scene gives
// nullptr.
TransitionScene* TransitionScene::create(float duration, Scene* scene) {
    auto* t = new TransitionScene();
    if (!t->initWithDuration(duration, scene)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

TransitionScene::TransitionScene() = default;

// Balances the references taken in initWithDuration and capture.
TransitionScene::~TransitionScene() {
    safeRelease(inScene_);
    safeRelease(outScene_);
    for (auto*& t : targets_) safeRelease(t);
}

bool TransitionScene::initWithDuration(float duration, Scene* scene) {
    if (!scene) {
        STAGE_LOGE("TRANSITION", "a transition needs a scene to show");
        return false;
    }
    duration_ = std::max(0.f, duration);
    assignRetained(inScene_, scene);
    // The scene running now is the one going out.
    assignRetained(outScene_, Director::getInstance()->getRunningScene());
    // When the running scene is also the one to show, it must not be exited as the outgoing scene,
    // so that reference is dropped.
    if (outScene_ == inScene_) safeRelease(outScene_);
    return true;
}

float TransitionScene::progress() const {
    // Without this, a zero duration would divide by zero; it counts as complete at once.
    if (duration_ <= 0.f) return 1.f;
    return std::min(1.f, std::max(0.f, elapsed_ / duration_));
}

Size TransitionScene::windowSize() const {
    Size s = Director::getInstance()->getWinSize();
    // Callers divide by both sides, so an unset window size falls back to a usable one.
    if (s.width <= 0 || s.height <= 0) s = Size(320, 480);
    return s;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    if (outScene_) outScene_->onExitTransitionDidStart();
    // The incoming scene is entered now, not at the end, so it is already running while the effect
    // shows it.
    if (inScene_ && !inScene_->isRunning()) inScene_->onEnter();
    elapsed_ = 0.f;
    finished_ = false;
    scheduleUpdate();
}

void TransitionScene::onExit() {
    unscheduleUpdate();
    // Replaced before it finished: the new scene it entered never got to run.
    if (!finished_ && inScene_ && inScene_->isRunning()) inScene_->onExit();
    Scene::onExit();
}

void TransitionScene::update(float dt) {
    if (finished_) return;
    elapsed_ += dt;
    // With a zero duration the first update ends the transition.
    if (elapsed_ >= duration_) finish();
}

void TransitionScene::finish() {
    if (finished_) return;
    // Set before the scenes change hands, so a later onExit does not exit the incoming scene that
    // now belongs to the Director.
    finished_ = true;
    elapsed_ = duration_;
    unscheduleUpdate();
    if (outScene_ && outScene_->isRunning()) outScene_->onExit();
    Director::getInstance()->replaceSceneFromTransition(inScene_);
}

void TransitionScene::visit(Renderer* renderer, const AffineTransform& parentToWorld) {
    if (!renderer || !isVisible()) return;
    // A new number makes the pictures from the last frame stale; capture compares against it.
    ++frame_;
    // The wrapper's own transform (the stored vertical scale) applies to
    // everything the transition shows.
    AffineTransform own = AffineTransform::concat(nodeToParentTransform(), parentToWorld);
    renderer->pushTransform(own);
    drawTransition(renderer, progress());
    renderer->popTransform();
}

// The plain effect shows the incoming scene from the first frame, with no blending.
void TransitionScene::drawTransition(Renderer* renderer, float /*t*/) {
    drawSceneDirect(renderer, In, AffineTransform::identity());
}

void TransitionScene::drawSceneDirect(Renderer* renderer, Which which, const AffineTransform& extra) {
    Scene* s = scene(which);
    if (!s) return;
    // The placement travels on the renderer's transform stack, so the scene itself is visited with
    // identity. Push and pop must stay paired.
    renderer->pushTransform(extra);
    s->visit(renderer, AffineTransform::identity());
    renderer->popTransform();
}

// Returns a picture of one scene, redrawn on the first request in a frame and reused after that,
// so an effect with many tiles visits the scene once. Returns nullptr when no target can be made.
Texture2D* TransitionScene::capture(Renderer* renderer, Which which) {
    Size win = windowSize();
    // Full resolution on the screen: the window's size in frame pixels.
    float scale = renderer->drawingOffscreen() ? 1.f : renderer->designScale();
    int w = std::max(1, static_cast<int>(std::ceil(win.width * scale)));
    int h = std::max(1, static_cast<int>(std::ceil(win.height * scale)));
    RenderTexture*& rt = targets_[which];
    // Targets are kept between frames and replaced only when the pixel size changes. A 320x480
    // window at a design scale of 2 needs 640x960.
    if (!rt || rt->pixelsWide() != w || rt->pixelsHigh() != h) {
        safeRelease(rt);
        rt = RenderTexture::create(static_cast<float>(w), static_cast<float>(h));
        if (!rt) return nullptr;
        rt->retain();
    }
    if (capturedFrame_[which] != frame_) {
        capturedFrame_[which] = frame_;
        // Cleared to opaque black, which is all the picture holds when there is no such scene.
        rt->beginWithClear(0, 0, 0, 1);
        if (Scene* s = scene(which)) {
            // Maps window units to target pixels, using the rounded-up size so the scene fills the
            // target exactly.
            AffineTransform toPixels = AffineTransform::make(w / win.width, 0, 0, h / win.height, 0, 0);
            renderer->pushTransform(toPixels);
            s->visit(renderer, AffineTransform::identity());
            renderer->popTransform();
        }
        rt->end();
    }
    return rt->getTexture();
}

void TransitionScene::drawPiece(Renderer* renderer, Which which, const Rect& piece, const AffineTransform& placement,
                                uint8_t opacity) {
    Texture2D* tex = capture(renderer, which);
    if (!tex || opacity == 0) return;
    Size win = windowSize();
    const Point corners[4] = {Point(piece.getMinX(), piece.getMinY()), Point(piece.getMaxX(), piece.getMinY()),
                              Point(piece.getMinX(), piece.getMaxY()), Point(piece.getMaxX(), piece.getMaxY())};
    // Positions take the placement but texture coordinates come from the unmoved corners, so the
    // piece carries its own part of the picture along. Opacity goes into all four channels because
    // the blend is premultiplied.
    RenderVertex q[4];
    for (int i = 0; i < 4; ++i) {
        Point p = placement.apply(corners[i]);
        // Captured rows run bottom-up, so v grows with y.
        q[i] = RenderVertex{p.x, p.y, corners[i].x / win.width, corners[i].y / win.height, opacity, opacity, opacity,
                            opacity};
    }
    renderer->drawQuad(tex, q, BlendFunc::ALPHA_PREMULTIPLIED);
}

// Draws the captured scene as a flat sheet turned in space about an axis through the window's
// middle. The axis may have any length but zero, which draws nothing.
void TransitionScene::drawTurned(Renderer* renderer, Which which, float degrees, float ax, float ay, float az,
                                 float zoom) {
    Texture2D* tex = capture(renderer, which);
    if (!tex) return;
    Size win = windowSize();
    float len = std::sqrt(ax * ax + ay * ay + az * az);
    if (len <= 0) return;
    ax /= len; ay /= len; az /= len;
    float a = degreesToRadians(degrees), c = std::cos(a), s = std::sin(a), k = 1 - c;
    // Rodrigues rotation about the axis through the window's middle.
    float R[9] = {c + ax * ax * k,      ax * ay * k - az * s, ax * az * k + ay * s,
                  ay * ax * k + az * s, c + ay * ay * k,      ay * az * k - ax * s,
                  az * ax * k - ay * s, az * ay * k + ax * s, c + az * az * k};
    float cx = win.width / 2, cy = win.height / 2;
    const float xs[4] = {0, win.width, 0, win.width}, ys[4] = {0, 0, win.height, win.height};
    RenderVertex3D v[4];
    const AffineTransform& extra = renderer->extraTransform();
    for (int i = 0; i < 4; ++i) {
        float x = (xs[i] - cx) * zoom, y = (ys[i] - cy) * zoom;
        // The sheet starts at z = 0, so the matrix's third column drops out.
        float X = R[0] * x + R[1] * y, Y = R[3] * x + R[4] * y, Z = R[6] * x + R[7] * y;
        Point p = extra.apply(Point(X + cx, Y + cy));
        v[i] = RenderVertex3D{p.x, p.y, Z, xs[i] / win.width, ys[i] / win.height, 255, 255, 255, 255};
    }
    const uint16_t idx[6] = {0, 1, 2, 2, 1, 3};
    renderer->drawTriangles3D(tex, v, 4, idx, 6, BlendFunc::ALPHA_PREMULTIPLIED);
}

void TransitionScene::drawSwept(Renderer* renderer, Which which, ProgressTimer::Type type, float percentage,
                                const Point& midpoint, const Point& rate, bool reverse) {
    Texture2D* tex = capture(renderer, which);
    if (!tex) return;
    std::vector<Point> tris;
    // The shape comes back as triangle corners in a 0 to 1 square. Each point serves as texture
    // coordinate and, times the window size, as position, so the picture stays still while its
    // visible area changes.
    ProgressTimer::shapeFor(type, percentage, midpoint, rate, reverse, tris);
    if (tris.empty()) return;
    Size win = windowSize();
    std::vector<RenderVertex> verts;
    std::vector<uint16_t> idx;
    for (const Point& p : tris) {
        idx.push_back(static_cast<uint16_t>(verts.size()));
        verts.push_back(RenderVertex{p.x * win.width, p.y * win.height, p.x, p.y, 255, 255, 255, 255});
    }
    renderer->drawTriangles(tex, verts.data(), static_cast<int>(verts.size()), idx.data(),
                            static_cast<int>(idx.size()), BlendFunc::ALPHA_PREMULTIPLIED);
}

void TransitionScene::drawTiles(
    Renderer* renderer, Which which, int cols, int rows,
    const std::function<void(int col, int row, float& scale, Point& offset, uint8_t& opacity)>& tile) {
    Size win = windowSize();
    float tw = win.width / cols, th = win.height / rows;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            float scale = 1.f;
            Point offset;
            uint8_t opacity = 255;
            // The callback changes only what it needs; untouched values leave the tile whole, in
            // place and opaque.
            tile(c, r, scale, offset, opacity);
            if (scale <= 0.f || opacity == 0) continue;
            Rect piece(c * tw, r * th, tw, th);
            float mx = piece.getMidX(), my = piece.getMidY();
            // Scaling about the tile's middle: with mx = 100 and scale 0.5 the shift is 50, and
            // 100 * 0.5 + 50 is 100 again.
            AffineTransform t = AffineTransform::make(scale, 0, 0, scale, mx - mx * scale + offset.x,
                                                      my - my * scale + offset.y);
            drawPiece(renderer, which, piece, t, opacity);
        }
}

void TransitionScene::drawTilesShrinkingAway(Renderer* renderer, float t, int cols, int rows,
                                             const std::function<float(int col, int row)>& order) {
    drawSceneDirect(renderer, In, AffineTransform::identity());
    drawTiles(renderer, Out, cols, rows, [&](int c, int r, float& scale, Point&, uint8_t&) {
        // Order should lie in 0 to 1. A tile of order 0 shrinks while t goes from 0 to 0.5, one of
        // order 1 from 0.5 to 1; a higher order would leave it visible at the end.
        scale = std::min(1.f, std::max(0.f, 1.f - (2.f * t - order(c, r))));
    });
}

// The from offset is where the incoming scene starts. At t = 0.5, e is 0.75: the incoming scene is
// a quarter of the offset away and a pushed one has moved three quarters, so their edges stay
// together.
void TransitionScene::drawSlideIn(Renderer* renderer, float t, const Point& from, bool pushOut) {
    float e = 1.f - (1.f - t) * (1.f - t);  // eased out
    AffineTransform out = pushOut ? AffineTransform::make(1, 0, 0, 1, -from.x * e, -from.y * e)
                                  : AffineTransform::identity();
    drawSceneDirect(renderer, Out, out);
    drawSceneDirect(renderer, In, AffineTransform::make(1, 0, 0, 1, from.x * (1 - e), from.y * (1 - e)));
}

AffineTransform TransitionScene::aboutMiddle(float scale, float degrees, const Point& offset) const {
    Size win = windowSize();
    float cx = win.width / 2, cy = win.height / 2;
    // Positive degrees turn clockwise on screen.
    float a = -degreesToRadians(degrees);
    float c = std::cos(a) * scale, s = std::sin(a) * scale;
    // p' = R S (p - centre) + centre + offset
    return AffineTransform::make(c, s, -s, c, cx + offset.x - (c * cx - s * cy), cy + offset.y - (s * cx + c * cy));
}

void TransitionScene::drawColor(Renderer* renderer, const Color4B& color) {
    Size win = windowSize();
    uint8_t a = color.a;
    RenderVertex q[4] = {
        {0, 0, 0, 0, color.r, color.g, color.b, a},
        {win.width, 0, 0, 0, color.r, color.g, color.b, a},
        {0, win.height, 0, 0, color.r, color.g, color.b, a},
        {win.width, win.height, 0, 0, color.r, color.g, color.b, a},
    };
    // The colour is not multiplied by its alpha, hence a different blend from the captured
    // pictures.
    renderer->drawColorQuad(q, BlendFunc::ALPHA_NON_PREMULTIPLIED);
}

}  // namespace stage
