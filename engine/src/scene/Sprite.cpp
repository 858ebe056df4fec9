#include "stage/scene/Sprite.h"

#include <algorithm>
#include <cmath>

#include "stage/base/Check.h"
#include "stage/base/Log.h"
#include "stage/render/Renderer.h"
#include "stage/render/Texture2D.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/SpriteFrame.h"
#include "stage/scene/SpriteFrameCache.h"

namespace stage {
namespace {
template <typename F>
Sprite* make(F initialise) {
    Sprite* sprite = new Sprite();
    if (!initialise(sprite)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}
}  // namespace

Sprite* Sprite::create() {
    return make([](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& fileName) {
    return make([&](Sprite* s) { return s->initWithFile(fileName); });
}

Sprite* Sprite::create(const std::string& fileName, const Rect& rect) {
    return make([&](Sprite* s) {
        s->initWithTexture(TextureCache::getInstance()->addImage(fileName), rect);
        s->fileName_ = fileName;
        return true;
    });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return make([&](Sprite* s) { return s->initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    return make([&](Sprite* s) { return s->initWithTexture(texture, rect); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    return make([&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
    if (!frame) {
        STAGE_LOGW("SPRITE", "no sprite frame named %s", frameName.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(frame);
}

Sprite::Sprite() { anchorPoint_ = Point(0.5f, 0.5f); }

Sprite::~Sprite() { safeRelease(texture_); }

bool Sprite::init() { return initWithTexture(nullptr, Rect()); }

bool Sprite::initWithTexture(Texture2D* texture) {
    Rect rect;
    if (texture) rect.size = texture->getContentSize();
    return initWithTexture(texture, rect);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    assignRetained(texture_, texture);
    setTextureRect(rect);
    return true;
}

bool Sprite::initWithFile(const std::string& fileName) {
    initWithTexture(TextureCache::getInstance()->addImage(fileName));
    fileName_ = fileName;
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return false;
    initWithTexture(frame->getTexture(), frame->getRect());
    fileName_ = frame->getFileName();
    return true;
}

void Sprite::setTexture(Texture2D* texture) {
    if (texture == texture_) return;
    assignRetained(texture_, texture);
    fileName_.clear();
}

void Sprite::setTextureWithFile(const std::string& fileName) {
    setTexture(TextureCache::getInstance()->addImage(fileName));
    fileName_ = fileName;
}

void Sprite::setTextureRect(const Rect& rect) {
    rect_ = rect;
    setContentSize(rect.size);
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    STAGE_CHECK(frame != nullptr, "sprite frame must be non-nil");
    if (!frame) return;
    std::string name = frame->getFileName();
    setTexture(frame->getTexture());
    setTextureRect(frame->getRect());
    fileName_ = name;
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    return frame && frame->getTexture() == texture_ && frame->getRect() == rect_;
}

void Sprite::getQuadCorners(Point out[4]) const {
    out[0] = Point(0, 0);
    out[1] = Point(contentSize_.width, 0);
    out[2] = Point(0, contentSize_.height);
    out[3] = Point(contentSize_.width, contentSize_.height);
}

namespace {
// The part [lo, hi] of 0..1 along a quad edge whose texture coordinate runs
// from c0 to c1 that samples coordinates in [a0, a1] only. False when none.
bool spanFor(float c0, float c1, float a0, float a1, float& lo, float& hi) {
    if (c0 == c1) {
        lo = 0.f;
        hi = 1.f;
        return c0 >= a0 && c0 <= a1;
    }
    float s0 = (a0 - c0) / (c1 - c0), s1 = (a1 - c0) / (c1 - c0);
    lo = std::max(0.f, std::min(s0, s1));
    hi = std::min(1.f, std::max(s0, s1));
    return hi > lo;
}

// True when a fully transparent source pixel leaves the target as it is,
// so that leaving such pixels out changes nothing.
bool transparentIsNoOp(const BlendFunc& b) {
    return b.dst == blend::ONE || b.dst == blend::ONE_MINUS_SRC_ALPHA || b.dst == blend::ONE_MINUS_SRC_COLOR;
}
}  // namespace

void Sprite::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    if (!renderer || !texture_) return;
    Point corners[4];
    getQuadCorners(corners);
    // Texture coordinates from the shown rectangle (pixels, origin top left).
    // Past the texture's edge they are held at 1: a picture swapped in that
    // is smaller than the rectangle is stretched over it, a larger one shows
    // only the part that fits.
    float tw = static_cast<float>(texture_->pixelsWide()), th = static_cast<float>(texture_->pixelsHigh());
    float u0 = std::min(1.f, std::max(0.f, rect_.origin.x / tw));
    float u1 = std::min(1.f, std::max(0.f, (rect_.origin.x + rect_.size.width) / tw));
    float vTop = std::min(1.f, std::max(0.f, rect_.origin.y / th));
    float vBottom = std::min(1.f, std::max(0.f, (rect_.origin.y + rect_.size.height) / th));
    if (isFlipX()) std::swap(u0, u1);
    if (isFlipY()) std::swap(vTop, vBottom);
    const float us[4] = {u0, u1, u0, u1};
    const float vs[4] = {vBottom, vBottom, vTop, vTop};
    // A sprite scaled to nothing (a parked layer, a closed board) covers no
    // pixel: it is not drawn, so its picture does not count as shown.
    const Point o = nodeToWorld.apply(corners[0]), a = nodeToWorld.apply(corners[1]), b = nodeToWorld.apply(corners[2]);
    if ((a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x) == 0.f) return;
    RenderVertex quad[4];
    const BlendFunc& blend = getBlendFunc();
    for (int i = 0; i < 4; ++i) {
        Point p = nodeToWorld.apply(corners[i]);
        quad[i].x = p.x;
        quad[i].y = p.y;
        quad[i].u = us[i];
        quad[i].v = vs[i];
        setVertexColor(quad[i], getColor(), getOpacity(), blend);
    }
    const AlphaCoverage& coverage = texture_->coverage();
    if (!coverage.known() || !transparentIsNoOp(blend)) {
        renderer->drawQuad(texture_, quad, blend);
        return;
    }
    // The part of the quad that samples the picture's visible pixels: its
    // transparent border adds nothing there. Linear filtering reads the
    // texels next to a sample, so the visible rectangle grows by one texel.
    // The quad itself is drawn whole, cut by the renderer, so that every
    // pixel keeps the texture coordinate it has on the whole quad.
    const PixelRect& vis = coverage.visible();
    if (vis.empty()) return;
    float ax0 = static_cast<float>(std::max(0, vis.x - 1)) / tw;
    float ax1 = std::min(tw, static_cast<float>(vis.x + vis.width + 1)) / tw;
    float ay0 = static_cast<float>(std::max(0, vis.y - 1)) / th;
    float ay1 = std::min(th, static_cast<float>(vis.y + vis.height + 1)) / th;
    float x0, x1, y0, y1;  // fractions of the quad from its left and bottom edges
    if (!spanFor(u0, u1, ax0, ax1, x0, x1) || !spanFor(vBottom, vTop, ay0, ay1, y0, y1)) return;
    const float w = contentSize_.width, h = contentSize_.height;
    Point visible[4] = {nodeToWorld.apply(Point(w * x0, h * y0)), nodeToWorld.apply(Point(w * x1, h * y0)),
                        nodeToWorld.apply(Point(w * x0, h * y1)), nodeToWorld.apply(Point(w * x1, h * y1))};
    // Where only opaque texels are read (the opaque rectangle less a texel
    // on each side), a fully opaque sprite may be drawn without blending.
    const PixelRect& op = coverage.opaque();
    if (getOpacity() == 255 && blend == BlendFunc::ALPHA_PREMULTIPLIED && op.width > 2 && op.height > 2) {
        float ox0 = static_cast<float>(op.x + 1) / tw, ox1 = static_cast<float>(op.x + op.width - 1) / tw;
        float oy0 = static_cast<float>(op.y + 1) / th, oy1 = static_cast<float>(op.y + op.height - 1) / th;
        if (spanFor(u0, u1, ox0, ox1, x0, x1) && spanFor(vBottom, vTop, oy0, oy1, y0, y1)) {
            Point inside[4] = {nodeToWorld.apply(Point(w * x0, h * y0)), nodeToWorld.apply(Point(w * x1, h * y0)),
                               nodeToWorld.apply(Point(w * x0, h * y1)), nodeToWorld.apply(Point(w * x1, h * y1))};
            renderer->drawTrimmedQuad(texture_, quad, visible, blend, inside);
            return;
        }
    }
    renderer->drawTrimmedQuad(texture_, quad, visible, blend);
}

}  // namespace stage
