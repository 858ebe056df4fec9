/*
 * Draws part of a sprite's picture according to a percentage, either as a bar or as a sweep around
 * a midpoint. shapeFor builds the visible area as triangles in the unit square, with y up, and
 * draw scales them to the node's size and maps them onto the sprite's texture rectangle. The
 * sprite is retained as the source of texture, colour, flips and blending. The shape is rebuilt at
 * each draw, so the setters only store clamped values.
 */
#include "stage/scene/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "stage/render/Renderer.h"
#include "stage/render/Texture2D.h"
#include "stage/scene/Sprite.h"

namespace stage {

namespace {

float clamp01(float v) { return std::min(1.f, std::max(0.f, v)); }

const float kTwoPi = 6.28318530718f;

// Where a ray from `c` at angle `a` (0 = up, clockwise) leaves the unit square.
Point boundaryPoint(const Point& c, float a) {
    float dx = std::sin(a), dy = std::cos(a);
    float t = 1e9f;
    // The nearest edge ahead wins. Components close to zero are skipped, as that edge is never
    // reached and the division would blow up. From (0.5, 0.5) at angle 0, t is 0.5 and the point
    // is (0.5, 1).
    if (dx > 1e-6f) t = std::min(t, (1.f - c.x) / dx);
    if (dx < -1e-6f) t = std::min(t, -c.x / dx);
    if (dy > 1e-6f) t = std::min(t, (1.f - c.y) / dy);
    if (dy < -1e-6f) t = std::min(t, -c.y / dy);
    if (t > 1e8f) t = 0.f;
    return Point(c.x + dx * t, c.y + dy * t);
}

// Angle of p seen from c, 0 = up, clockwise, in [0, 2π).
float angleOf(const Point& c, const Point& p) {
    // The arguments are x first, then y, which puts zero at up and makes angles grow clockwise;
    // the corner (1, 1) seen from the centre gives π/4.
    float a = std::atan2(p.x - c.x, p.y - c.y);
    return a < 0 ? a + kTwoPi : a;
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* p = new ProgressTimer();
    p->initWithSprite(sprite);
    p->autorelease();
    return p;
}

ProgressTimer::ProgressTimer() { setAnchorPoint(Point(0.5f, 0.5f)); }

ProgressTimer::~ProgressTimer() {
    if (sprite_) sprite_->release();
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    setSprite(sprite);
    setAnchorPoint(Point(0.5f, 0.5f));
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    if (sprite == sprite_) return;
    if (sprite) sprite->retain();
    if (sprite_) sprite_->release();
    sprite_ = sprite;
    // The size is copied at this moment, and draw scales the shape by it.
    setContentSize(sprite ? sprite->getContentSize() : Size());
}

void ProgressTimer::setPercentage(float percentage) {
    float p = std::min(100.f, std::max(0.f, percentage));
    if (p == percentage_) return;
    percentage_ = p;
}

void ProgressTimer::setMidpoint(const Point& p) { midpoint_ = Point(clamp01(p.x), clamp01(p.y)); }

void ProgressTimer::setBarChangeRate(const Point& rate) { barChangeRate_ = Point(clamp01(rate.x), clamp01(rate.y)); }

void ProgressTimer::shape(std::vector<Point>& tris) const {
    shapeFor(type_, percentage_, midpoint_, barChangeRate_, reverse_, tris);
}

void ProgressTimer::shapeFor(Type type, float percentage, const Point& midpoint, const Point& rate,
                             bool reverse, std::vector<Point>& tris) {
    tris.clear();
    float alpha = std::min(100.f, std::max(0.f, percentage)) / 100.f;
    if (alpha <= 0.f) return;
    if (type == Type::Bar) {
        // Per axis: the visible fraction is alpha where the rate is 1, all
        // of it where the rate is 0; it grows out of the midpoint.
        float sx = 1.f - rate.x * (1.f - alpha);
        // With midpoint (0.5, 0.5), rate (1, 0) and 25 percent, sx is 0.25 and sy is 1, so the bar
        // spans x from 0.375 to 0.625 at full height.
        float sy = 1.f - rate.y * (1.f - alpha);
        float x0 = midpoint.x * (1.f - sx), y0 = midpoint.y * (1.f - sy);
        Point a(x0, y0), b(x0 + sx, y0), c(x0, y0 + sy), d(x0 + sx, y0 + sy);
        tris = {a, b, c, c, b, d};
        return;
    }
    const Point c = midpoint;
    float sweep = alpha * kTwoPi;
    // Key angles: the start, every corner passed, the end.
    std::vector<float> angles{0.f};
    const Point corners[4] = {Point(0, 0), Point(1, 0), Point(0, 1), Point(1, 1)};
    std::vector<float> cornerAngles;
    for (const Point& k : corners) {
        float a = angleOf(c, k);
        // Reverse measures corners the other way round, so sorting and the sweep test work on
        // positive angles; the sign is put back when the triangles are made.
        if (reverse) a = a == 0.f ? 0.f : kTwoPi - a;
        // Strict bounds keep out corners that coincide with the start or end and would only add
        // empty triangles.
        if (a > 0.f && a < sweep) cornerAngles.push_back(a);
    }
    std::sort(cornerAngles.begin(), cornerAngles.end());
    angles.insert(angles.end(), cornerAngles.begin(), cornerAngles.end());
    angles.push_back(sweep);
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        float a0 = reverse ? -angles[i] : angles[i];
        float a1 = reverse ? -angles[i + 1] : angles[i + 1];
        tris.push_back(c);
        tris.push_back(boundaryPoint(c, a0));
        tris.push_back(boundaryPoint(c, a1));
    }
}

void ProgressTimer::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    if (!sprite_ || !sprite_->getTexture()) return;
    std::vector<Point> tris;
    shape(tris);
    if (tris.empty()) return;
    Texture2D* tex = sprite_->getTexture();
    const Rect& r = sprite_->getTextureRect();
    float tw = static_cast<float>(tex->pixelsWide()), th = static_cast<float>(tex->pixelsHigh());
    // The rectangle is divided by the texture's pixel size to give coordinates from 0 to 1.
    float u0 = clamp01(r.origin.x / tw), u1 = clamp01((r.origin.x + r.size.width) / tw);
    float vTop = clamp01(r.origin.y / th), vBottom = clamp01((r.origin.y + r.size.height) / th);
    if (sprite_->isFlipX()) std::swap(u0, u1);
    if (sprite_->isFlipY()) std::swap(vTop, vBottom);
    const Size& size = getContentSize();
    const Color3B& col = sprite_->getColor();
    // Both opacities multiply: 128 and 128 give 16384 / 255, which is 64.
    unsigned op = static_cast<unsigned>(sprite_->getOpacity()) * getOpacity() / 255;
    const BlendFunc& blend = sprite_->getBlendFunc();
    bool premultiply = blend.src == blend::ONE || blend.src == blend::ZERO;
    std::vector<RenderVertex> verts;
    std::vector<uint16_t> idx;
    verts.reserve(tris.size());
    for (const Point& p : tris) {
        Point w = nodeToWorld.apply(Point(p.x * size.width, p.y * size.height));
        RenderVertex v;
        v.x = w.x;
        v.y = w.y;
        v.u = u0 + (u1 - u0) * p.x;
        // At p.y = 0 this is the rectangle's bottom row, since v runs downwards and y upwards.
        v.v = vBottom + (vTop - vBottom) * p.y;
        // The integer product comes before the division to keep precision: 200 at opacity 128
        // gives 100.
        v.r = static_cast<uint8_t>(premultiply ? col.r * op / 255 : col.r);
        v.g = static_cast<uint8_t>(premultiply ? col.g * op / 255 : col.g);
        v.b = static_cast<uint8_t>(premultiply ? col.b * op / 255 : col.b);
        v.a = static_cast<uint8_t>(op);
        // Vertices are not shared, so indices just count up. A sweep has at most five triangles,
        // hence 15 vertices, well within uint16_t.
        idx.push_back(static_cast<uint16_t>(verts.size()));
        verts.push_back(v);
    }
    renderer->drawTriangles(tex, verts.data(), static_cast<int>(verts.size()), idx.data(),
                            static_cast<int>(idx.size()), blend);
}

}  // namespace stage
