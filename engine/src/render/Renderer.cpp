#include "stage/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "render/GLState.h"
#include "render/ShaderCache.h"
#include "stage/base/Log.h"
#include "stage/render/Image.h"
#include "stage/render/Texture2D.h"

namespace stage {

namespace {
const char* kTag = "RENDER";
// Quads per draw call at most; 16-bit indices limit a batch to 65536 vertices.
const int kMaxQuads = 8192;
// A quad whose trim leaves out at least this many pixels keeps its batch's
// scissor tight: it joins a batch only when one scissor box holds the other.
const long long kTrimmedPixels = 1024;
Renderer* g_current = nullptr;
unsigned g_generation = 1;

// Draws indexed triangles from client-side arrays of vertex type V (a
// position of `positionSize` floats from x on, texture coordinates from u,
// colour bytes from r), with the program, texture and blending already set.
// Client-side arrays because these meshes change every frame and are small.
template <typename V>
void drawClientTriangles(const V* vertices, GLint positionSize, const uint16_t* indices, int indexCount) {
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    const char* base = reinterpret_cast<const char*>(vertices);
    glEnableVertexAttribArray(ShaderCache::kPosition);
    glVertexAttribPointer(ShaderCache::kPosition, positionSize, GL_FLOAT, GL_FALSE, sizeof(V), base + offsetof(V, x));
    glEnableVertexAttribArray(ShaderCache::kTexCoord);
    glVertexAttribPointer(ShaderCache::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(V), base + offsetof(V, u));
    glEnableVertexAttribArray(ShaderCache::kColor);
    glVertexAttribPointer(ShaderCache::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(V), base + offsetof(V, r));
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, indices);
}

// Far-off or undefined pixel coordinates (a node parked a long way out, a
// NaN scale) are held to a million pixels either way before a cast to int.
float bounded(float p) { return p > -1.e6f ? (p < 1.e6f ? p : 1.e6f) : -1.e6f; }

// Every corner's colour is white at full opacity.
bool isWhite(const RenderVertex* q) {
    for (int i = 0; i < 4; ++i)
        if ((q[i].r & q[i].g & q[i].b & q[i].a) != 255) return false;
    return true;
}

double triangleArea(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c) {
    return std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5;
}

// Points covered by a quad (corners bottom-left, bottom-right, top-left,
// top-right) inside `clip`. An axis-aligned quad (nearly every sprite) is cut
// to the clip exactly; any other is counted whole.
double quadArea(const RenderVertex* q, const Rect& clip) {
    bool aligned = q[0].y == q[1].y && q[2].y == q[3].y && q[0].x == q[2].x && q[1].x == q[3].x;
    if (aligned) {
        double x0 = std::max<double>(std::min(q[0].x, q[1].x), clip.getMinX());
        double x1 = std::min<double>(std::max(q[0].x, q[1].x), clip.getMaxX());
        double y0 = std::max<double>(std::min(q[0].y, q[2].y), clip.getMinY());
        double y1 = std::min<double>(std::max(q[0].y, q[2].y), clip.getMaxY());
        return (x1 > x0 && y1 > y0) ? (x1 - x0) * (y1 - y0) : 0.0;
    }
    return triangleArea(q[0], q[1], q[2]) + triangleArea(q[2], q[1], q[3]);
}
}  // namespace

Renderer* Renderer::current() { return g_current; }
unsigned Renderer::contextGeneration() { return g_generation; }

Renderer::Renderer() {
    extra_.push_back(AffineTransform::identity());
    shaders_ = new ShaderCache();
    createGLObjects();
    g_current = this;
}

Renderer::~Renderer() {
    if (white_) white_->release();
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ibo_) glDeleteBuffers(1, &ibo_);
    shaders_->releaseAll();
    delete shaders_;
    GLState::instance().invalidate();
    if (g_current == this) g_current = nullptr;
}

void Renderer::createGLObjects() {
    GLState::instance().invalidate();
    shaders_->reload();
    GLState::instance().invalidate();
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    std::vector<uint16_t> idx(static_cast<size_t>(kMaxQuads) * 6);
    for (int q = 0; q < kMaxQuads; ++q) {
        uint16_t b = static_cast<uint16_t>(q * 4);
        uint16_t* p = &idx[static_cast<size_t>(q) * 6];
        p[0] = b; p[1] = b + 1; p[2] = b + 2;
        p[3] = b + 2; p[4] = b + 1; p[5] = b + 3;
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(uint16_t)), idx.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kMaxQuads) * 4 * sizeof(RenderVertex), nullptr,
                 GL_STREAM_DRAW);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    vertices_.reserve(static_cast<size_t>(kMaxQuads) * 4);
}

void Renderer::reloadAfterContextLoss() {
    // Everything named by the old context is gone: forget, never delete.
    batch_ = Batch::None;
    vertices_.clear();
    indices_.clear();
    targets_.clear();
    clearPending_ = false;
    vbo_ = ibo_ = 0;
    scissorOn_ = false;
    Texture2D::forgetAllGLNames();
    GLState::instance().invalidate();
    ++g_generation;
    createGLObjects();
    STAGE_LOGI(kTag, "GL context recreated: state cache invalidated, shaders reloaded");
}

int Renderer::shaderBuildCount() const { return shaders_->buildCount(); }

void Renderer::setFrameSize(int width, int height) {
    frameWidth_ = std::max(1, width);
    frameHeight_ = std::max(1, height);
}

void Renderer::setDesignSize(float width, float height) {
    if (width > 0 && height > 0) designSize_ = Size(width, height);
}

float Renderer::designScale() const {
    return std::max(frameWidth_ / designSize_.width, frameHeight_ / designSize_.height);
}

Rect Renderer::designViewport() const {
    float s = designScale();
    float w = designSize_.width * s, h = designSize_.height * s;
    return Rect((frameWidth_ - w) * 0.5f, (frameHeight_ - h) * 0.5f, w, h);
}

unsigned Renderer::whiteTexture() {
    if (!white_) {
        const uint8_t px[4] = {255, 255, 255, 255};
        white_ = new Texture2D();
        white_->initWithRGBA(px, 1, 1, true);
    }
    return white_->glName();
}

void Renderer::applyTargetViewport() {
    GLState& gl = GLState::instance();
    float proj[4];
    if (targets_.empty()) {
        gl.bindFramebuffer(screenFramebuffer_);
        Rect vp = designViewport();
        glViewport(static_cast<GLint>(std::floor(vp.origin.x + 0.5f)), static_cast<GLint>(std::floor(vp.origin.y + 0.5f)),
                   static_cast<GLsizei>(vp.size.width + 0.5f), static_cast<GLsizei>(vp.size.height + 0.5f));
        proj[0] = 2.f / designSize_.width;
        proj[1] = 2.f / designSize_.height;
        // What of the design area the frame shows, in points; a point is s² pixels.
        const float s = designScale();
        float x0 = std::max(0.f, -vp.origin.x / s), y0 = std::max(0.f, -vp.origin.y / s);
        float x1 = std::min(designSize_.width, (frameWidth_ - vp.origin.x) / s);
        float y1 = std::min(designSize_.height, (frameHeight_ - vp.origin.y) / s);
        fillClip_ = Rect(x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0));
        pixelsPerPoint_ = static_cast<double>(s) * s;
        GLint vx = static_cast<GLint>(std::floor(vp.origin.x + 0.5f)), vy = static_cast<GLint>(std::floor(vp.origin.y + 0.5f));
        pixelOriginX_ = static_cast<float>(vx);
        pixelOriginY_ = static_cast<float>(vy);
        pixelScaleX_ = static_cast<float>(static_cast<GLsizei>(vp.size.width + 0.5f)) / designSize_.width;
        pixelScaleY_ = static_cast<float>(static_cast<GLsizei>(vp.size.height + 0.5f)) / designSize_.height;
        targetBox_ = PixelBox{0, 0, frameWidth_, frameHeight_};
    } else {
        const Target& t = targets_.back();
        gl.bindFramebuffer(t.fbo);
        glViewport(0, 0, t.width, t.height);
        proj[0] = 2.f / t.width;
        proj[1] = 2.f / t.height;
        fillClip_ = Rect(0, 0, static_cast<float>(t.width), static_cast<float>(t.height));
        pixelsPerPoint_ = 1.0;
        pixelOriginX_ = pixelOriginY_ = 0.f;
        pixelScaleX_ = pixelScaleY_ = 1.f;
        targetBox_ = PixelBox{0, 0, t.width, t.height};
    }
    proj[2] = -1.f;
    proj[3] = -1.f;
    for (const ShaderCache::Program* p : {&shaders_->textured(), &shaders_->plainTextured(), &shaders_->colored()}) {
        gl.useProgram(p->id);
        glUniform4fv(p->projection, 1, proj);
    }
}

void Renderer::beginFrame() {
    // The counts are not reset here: what was drawn into render targets
    // since the last frame (during the update) belongs to this frame.
    targets_.clear();
    extra_.assign(1, AffineTransform::identity());
    GLState::instance().bindFramebuffer(screenFramebuffer_);
    GLState::instance().colorMask(true, true, true, true);
    // The clear waits for the first draw: when that draw writes every pixel
    // of the frame whatever was there (an opaque full-screen background),
    // clearing first would only cost time.
    clearPending_ = true;
    applyTargetViewport();
}

void Renderer::clearIfPending(bool coveredByBatch) {
    if (!clearPending_) return;
    clearPending_ = false;
    clearedLastFrame_ = !coveredByBatch;
    if (coveredByBatch) return;
    GLState::instance().bindFramebuffer(screenFramebuffer_);
    // Clear the whole frame (the viewport may leave parts of it untouched).
    glViewport(0, 0, frameWidth_, frameHeight_);
    glClearColor(clearColor_.r, clearColor_.g, clearColor_.b, clearColor_.a);
    glClear(GL_COLOR_BUFFER_BIT);
    if (targets_.empty()) {
        applyTargetViewport();
    } else {
        GLState::instance().bindFramebuffer(targets_.back().fbo);
        glViewport(0, 0, targets_.back().width, targets_.back().height);
    }
}

bool Renderer::batchCoversFrame() const {
    // Blending off writes what the quad gives whatever the target held; the
    // batch's first quad is drawn first, so if it is an axis-aligned
    // rectangle holding every pixel of the frame, nothing of the clear shows.
    if (!targets_.empty() || batchBlend_ != BlendFunc::DISABLE || vertices_.size() < 4) return false;
    // ...and the scissor holds the whole frame.
    if (batchBox_.x0 > 0 || batchBox_.y0 > 0 || batchBox_.x1 < frameWidth_ || batchBox_.y1 < frameHeight_) return false;
    const RenderVertex* q = vertices_.data();
    bool aligned = q[0].y == q[1].y && q[2].y == q[3].y && q[0].x == q[2].x && q[1].x == q[3].x;
    if (!aligned) return false;
    float x0 = pixelOriginX_ + std::min(q[0].x, q[1].x) * pixelScaleX_;
    float x1 = pixelOriginX_ + std::max(q[0].x, q[1].x) * pixelScaleX_;
    float y0 = pixelOriginY_ + std::min(q[0].y, q[2].y) * pixelScaleY_;
    float y1 = pixelOriginY_ + std::max(q[0].y, q[2].y) * pixelScaleY_;
    return x0 <= 0.f && y0 <= 0.f && x1 >= static_cast<float>(frameWidth_) && y1 >= static_cast<float>(frameHeight_);
}

void Renderer::endFrame() {
    flush();
    clearIfPending(false);
    drawCallsLastFrame_ = drawCalls_;
    quadsLastFrame_ = quads_;
    plainDrawsLastFrame_ = plainDraws_;
    nearestDrawsLastFrame_ = nearestDraws_;
    plainDraws_ = nearestDraws_ = 0;
    blendedPixelsLastFrame_ = blendedPixels_;
    opaquePixelsLastFrame_ = opaquePixels_;
    drawCalls_ = 0;
    quads_ = 0;
    blendedPixels_ = opaquePixels_ = 0;
}

Renderer::PixelBox Renderer::pixelBox(const Point* corners, int count) const {
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (int i = 1; i < count; ++i) {
        x0 = std::min(x0, corners[i].x);
        x1 = std::max(x1, corners[i].x);
        y0 = std::min(y0, corners[i].y);
        y1 = std::max(y1, corners[i].y);
    }
    // A pixel is drawn when its centre is inside; one pixel more on every
    // side is a margin for rounding (what it adds is transparent).
    auto lo = [&](float p) { return static_cast<int>(std::floor(bounded(p))) - 1; };
    auto hi = [&](float p) { return static_cast<int>(std::ceil(bounded(p))) + 1; };
    PixelBox b{lo(pixelOriginX_ + x0 * pixelScaleX_), lo(pixelOriginY_ + y0 * pixelScaleY_),
               hi(pixelOriginX_ + x1 * pixelScaleX_), hi(pixelOriginY_ + y1 * pixelScaleY_)};
    b.x0 = std::max(b.x0, targetBox_.x0);
    b.y0 = std::max(b.y0, targetBox_.y0);
    b.x1 = std::min(b.x1, targetBox_.x1);
    b.y1 = std::min(b.y1, targetBox_.y1);
    return b;
}

Renderer::PixelBox Renderer::unite(const PixelBox& a, const PixelBox& b) {
    if (a.area() == 0) return b;
    if (b.area() == 0) return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

bool Renderer::samplesTexelCentres(const RenderVertex q[4], int width, int height) const {
    // Texel coordinates must run along the pixel axes (u with x, v with y),
    // one texel a pixel, with both grids' centres lined up: then linear
    // filtering weighs only the texel under each pixel centre, exactly what
    // nearest sampling fetches, at a much lower cost per pixel in the GL.
    if (width <= 0 || height <= 0) return false;
    const bool aligned = q[0].y == q[1].y && q[2].y == q[3].y && q[0].x == q[2].x && q[1].x == q[3].x;
    if (!aligned || q[0].v != q[1].v || q[2].v != q[3].v || q[0].u != q[2].u || q[1].u != q[3].u) return false;
    // How far a pixel centre may sample from a texel centre: far below what
    // shifts a linear filter's weights.
    const double kSlack = 1.0 / 1024;
    auto lined = [&](double p0, double p1, double t0, double t1) {
        const double dp = p1 - p0, dt = t1 - t0;
        if (std::fabs(dp) < 0.5 || std::fabs(std::fabs(dt) - std::fabs(dp)) > kSlack) return false;
        // Texel coordinate at pixel coordinate p: t0 + (p - p0) × dt / dp; at
        // a pixel centre (n + 0.5) it must be a texel centre (m + 0.5), so
        // t0 - p0 × dt / dp must be whole.
        const double offset = t0 - p0 * (dt / dp);
        return std::fabs(offset - std::round(offset)) <= kSlack;
    };
    const double x0 = pixelOriginX_ + static_cast<double>(q[0].x) * pixelScaleX_;
    const double x1 = pixelOriginX_ + static_cast<double>(q[1].x) * pixelScaleX_;
    const double y0 = pixelOriginY_ + static_cast<double>(q[0].y) * pixelScaleY_;
    const double y1 = pixelOriginY_ + static_cast<double>(q[2].y) * pixelScaleY_;
    return lined(x0, x1, static_cast<double>(q[0].u) * width, static_cast<double>(q[1].u) * width) &&
           lined(y0, y1, static_cast<double>(q[0].v) * height, static_cast<double>(q[2].v) * height);
}

void Renderer::appendQuad(Batch kind, unsigned texture, const RenderVertex quad[4], const BlendFunc& blend,
                          bool opaque, const Texture2D* source, const Point* visible, const Point* opaqueInside) {
    const AffineTransform& t = extra_.back();
    RenderVertex placed[4];
    for (int i = 0; i < 4; ++i) {
        placed[i] = quad[i];
        if (!t.isIdentity()) {
            Point p = t.apply(Point(quad[i].x, quad[i].y));
            placed[i].x = p.x;
            placed[i].y = p.y;
        }
    }
    // The pixels this quad may change: its own box, cut to its visible part.
    Point corners[4];
    for (int i = 0; i < 4; ++i) corners[i] = Point(placed[i].x, placed[i].y);
    PixelBox box = pixelBox(corners, 4);
    bool trimmed = false;
    if (visible) {
        Point seen[4];
        for (int i = 0; i < 4; ++i) seen[i] = t.isIdentity() ? visible[i] : t.apply(visible[i]);
        PixelBox cut = pixelBox(seen, 4);
        cut = PixelBox{std::max(cut.x0, box.x0), std::max(cut.y0, box.y0), std::min(cut.x1, box.x1),
                       std::min(cut.y1, box.y1)};
        trimmed = box.area() - cut.area() >= kTrimmedPixels;
        box = cut;
    }
    // Nothing of it can show: leave it out.
    if (box.area() == 0) return;
    const bool onTexelCentres =
        source && source->antiAlias() && samplesTexelCentres(placed, source->pixelsWide(), source->pixelsHigh());

    // A large opaque interior of an axis-aligned quad: the whole quad is
    // drawn with blending off in the pixels whose centres lie inside it, and
    // blended in the four bands around them, so every pixel is drawn once
    // and keeps its value.
    bool aligned = placed[0].y == placed[1].y && placed[2].y == placed[3].y && placed[0].x == placed[2].x &&
                   placed[1].x == placed[3].x;
    if (opaqueInside && aligned && blend == BlendFunc::ALPHA_PREMULTIPLIED) {
        float x0 = 1e30f, x1 = -1e30f, y0 = 1e30f, y1 = -1e30f;
        for (int i = 0; i < 4; ++i) {
            Point p = t.isIdentity() ? opaqueInside[i] : t.apply(opaqueInside[i]);
            float px = pixelOriginX_ + p.x * pixelScaleX_, py = pixelOriginY_ + p.y * pixelScaleY_;
            x0 = std::min(x0, px);
            x1 = std::max(x1, px);
            y0 = std::min(y0, py);
            y1 = std::max(y1, py);
        }
        // Pixels 0.5 or more inside (their centres at least a pixel in).
        auto in0 = [](float p) { return static_cast<int>(std::ceil(bounded(p) + 0.5f)); };
        auto in1 = [](float p) { return static_cast<int>(std::floor(bounded(p) - 0.5f)); };
        PixelBox inner{std::max(in0(x0), box.x0), std::max(in0(y0), box.y0), std::min(in1(x1), box.x1),
                       std::min(in1(y1), box.y1)};
        if (inner.area() >= kOpaqueSplitMinPixels) {
            const PixelBox bands[4] = {{box.x0, box.y0, box.x1, inner.y0},
                                       {box.x0, inner.y1, box.x1, box.y1},
                                       {box.x0, inner.y0, inner.x0, inner.y1},
                                       {inner.x1, inner.y0, box.x1, inner.y1}};
            addToBatch(kind, texture, placed, blend, true, inner, true, true, onTexelCentres);
            for (const PixelBox& band : bands)
                if (band.area() > 0)
                    addToBatch(kind, texture, placed, blend, false, band, true, false, onTexelCentres);
            return;
        }
    }
    addToBatch(kind, texture, placed, blend, opaque, box, trimmed, false, onTexelCentres);
}

void Renderer::addToBatch(Batch kind, unsigned texture, const RenderVertex placed[4], const BlendFunc& blend,
                          bool opaque, const PixelBox& box, bool trimmed, bool keepOpaque, bool onTexelCentres) {
    // An opaque quad asked for with premultiplied blending looks the same
    // with blending off, which saves reading the target back for every
    // pixel (full-screen backgrounds). It joins an open premultiplied batch
    // of its texture as it is; a batch of such quads turns back to
    // premultiplied blending when a see-through quad of the same texture
    // joins it, so the number of draw calls never grows. The batch's
    // scissor holds what all its quads may change; where a quad was cut
    // much, the two boxes must nest, or the union would give back what the
    // cut saved. A quad that must stay unblended (an opaque interior)
    // starts a batch of its own, which takes only opaque quads.
    PixelBox together = unite(batchBox_, box);
    bool boxesNest = together.area() <= std::max(batchBox_.area(), box.area());
    bool sameRun = batch_ == kind && batchTexture_ == texture &&
                   vertices_.size() < static_cast<size_t>(kMaxQuads) * 4 &&
                   (boxesNest || !(trimmed || batchTrimmed_));
    bool wantsAuto = opaque && blend == BlendFunc::ALPHA_PREMULTIPLIED;
    keepOpaque = keepOpaque && wantsAuto;
    bool join = false;
    if (sameRun && batchOpaque_) {
        if (wantsAuto) {
            join = true;
        } else if (batchKeepsOpaque_) {
            join = false;
        } else if (blend == BlendFunc::ALPHA_PREMULTIPLIED || blend == BlendFunc::DISABLE) {
            // Blending back on for a see-through quad; or an explicit plain
            // copy, after which the batch may no longer change its mind.
            batchBlend_ = blend;
            batchOpaque_ = false;
            join = true;
        }
    } else if (sameRun) {
        join = batchBlend_ == blend && !keepOpaque;
    }
    const bool white = isWhite(placed);
    if (join) {
        batchWhite_ = batchWhite_ && white;
        batchOnTexelCentres_ = batchOnTexelCentres_ && onTexelCentres;
        batchBox_ = together;
        batchTrimmed_ = batchTrimmed_ || trimmed;
    } else {
        flushBatch();
        batch_ = kind;
        batchTexture_ = texture;
        batchOpaque_ = wantsAuto;
        batchBlend_ = wantsAuto ? BlendFunc::DISABLE : blend;
        batchBox_ = box;
        batchTrimmed_ = trimmed;
        batchKeepsOpaque_ = keepOpaque;
        batchOnTexelCentres_ = onTexelCentres;
        batchWhite_ = white;
    }
    vertices_.insert(vertices_.end(), placed, placed + 4);
    ++quads_;
}

void Renderer::drawQuad(Texture2D* texture, const RenderVertex quad[4], const BlendFunc& blend) {
    unsigned name = texture ? texture->glName() : whiteTexture();
    bool opaque = texture && texture->isOpaque() && quad[0].a == 255 && quad[1].a == 255 && quad[2].a == 255 &&
                  quad[3].a == 255;
    appendQuad(Batch::Textured, name, quad, blend, opaque, texture);
}

void Renderer::drawTrimmedQuad(Texture2D* texture, const RenderVertex quad[4], const Point visible[4],
                               const BlendFunc& blend, const Point* opaqueInside) {
    if (!texture) return drawQuad(texture, quad, blend);
    bool opaqueColor = quad[0].a == 255 && quad[1].a == 255 && quad[2].a == 255 && quad[3].a == 255;
    bool opaque = texture->isOpaque() && opaqueColor;
    appendQuad(Batch::Textured, texture->glName(), quad, blend, opaque, texture, visible,
               opaqueColor && !opaque ? opaqueInside : nullptr);
}

void Renderer::drawColorQuad(const RenderVertex quad[4], const BlendFunc& blend) {
    bool opaque = quad[0].a == 255 && quad[1].a == 255 && quad[2].a == 255 && quad[3].a == 255;
    appendQuad(Batch::Colored, 0, quad, blend, opaque, nullptr);
}

void Renderer::flush() {
    flushBatch();
    // The caller may draw on its own next: the frame must be cleared by then.
    if (targets_.empty()) clearIfPending(false);
}

void Renderer::flushBatch() {
    if (batch_ == Batch::None || vertices_.empty()) {
        batch_ = Batch::None;
        return;
    }
    if (targets_.empty()) clearIfPending(batchCoversFrame());
    GLState& gl = GLState::instance();
    // A batch of white, opaque-coloured quads shows its texels as they are:
    // the program without the colour gives the same pixels for less.
    const ShaderCache::Program& p = batch_ == Batch::Textured
                                        ? (batchWhite_ ? shaders_->plainTextured() : shaders_->textured())
                                        : shaders_->colored();
    gl.useProgram(p.id);
    if (batch_ == Batch::Textured) gl.bindTexture(batchTexture_);
    gl.blendFunc(batchBlend_.src, batchBlend_.dst);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices_.size() * sizeof(RenderVertex)),
                    vertices_.data());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glEnableVertexAttribArray(ShaderCache::kPosition);
    glVertexAttribPointer(ShaderCache::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(RenderVertex),
                          reinterpret_cast<const void*>(offsetof(RenderVertex, x)));
    if (batch_ == Batch::Textured) {
        glEnableVertexAttribArray(ShaderCache::kTexCoord);
        glVertexAttribPointer(ShaderCache::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(RenderVertex),
                              reinterpret_cast<const void*>(offsetof(RenderVertex, u)));
    } else {
        glDisableVertexAttribArray(ShaderCache::kTexCoord);
    }
    glEnableVertexAttribArray(ShaderCache::kColor);
    glVertexAttribPointer(ShaderCache::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(RenderVertex),
                          reinterpret_cast<const void*>(offsetof(RenderVertex, r)));
    GLsizei count = static_cast<GLsizei>(vertices_.size() / 4 * 6);
    applyScissor(batchBox_);
    // Texels one to one on pixels: nearest sampling gives the same pixels
    // as the texture's linear filter, for much less work in the GL. The
    // texture keeps its own filter for every other draw.
    const bool nearest = batch_ == Batch::Textured && batchOnTexelCentres_;
    if (nearest) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_SHORT, nullptr);
    if (nearest) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }
    applyScissor(targetBox_);
    ++drawCalls_;
    if (&p == &shaders_->plainTextured()) ++plainDraws_;
    if (nearest) ++nearestDraws_;
    // Fill: each quad inside the scissor (cut exactly when it is axis-aligned).
    Rect clip((batchBox_.x0 - pixelOriginX_) / pixelScaleX_, (batchBox_.y0 - pixelOriginY_) / pixelScaleY_,
              (batchBox_.x1 - batchBox_.x0) / pixelScaleX_, (batchBox_.y1 - batchBox_.y0) / pixelScaleY_);
    float cx0 = std::max(clip.getMinX(), fillClip_.getMinX()), cy0 = std::max(clip.getMinY(), fillClip_.getMinY());
    float cx1 = std::min(clip.getMaxX(), fillClip_.getMaxX()), cy1 = std::min(clip.getMaxY(), fillClip_.getMaxY());
    clip = Rect(cx0, cy0, std::max(0.f, cx1 - cx0), std::max(0.f, cy1 - cy0));
    double clipArea = static_cast<double>(clip.size.width) * clip.size.height;
    double points = 0;
    for (size_t q = 0; q + 3 < vertices_.size(); q += 4) points += std::min(quadArea(&vertices_[q], clip), clipArea);
    countFill(points * pixelsPerPoint_, batchBlend_);
    vertices_.clear();
    batch_ = Batch::None;
}

void Renderer::applyScissor(const PixelBox& box) {
    bool whole = box.x0 <= targetBox_.x0 && box.y0 <= targetBox_.y0 && box.x1 >= targetBox_.x1 &&
                 box.y1 >= targetBox_.y1;
    if (whole) {
        if (scissorOn_) glDisable(GL_SCISSOR_TEST);
        scissorOn_ = false;
        return;
    }
    if (!scissorOn_) glEnable(GL_SCISSOR_TEST);
    scissorOn_ = true;
    glScissor(box.x0, box.y0, std::max(0, box.x1 - box.x0), std::max(0, box.y1 - box.y0));
}

void Renderer::countFill(double pixels, const BlendFunc& blend) {
    if (blend == BlendFunc::DISABLE)
        opaquePixels_ += pixels;
    else
        blendedPixels_ += pixels;
}

void Renderer::drawTriangles(Texture2D* texture, const RenderVertex* vertices, int vertexCount,
                             const uint16_t* indices, int indexCount, const BlendFunc& blend) {
    if (!vertices || vertexCount <= 0 || !indices || indexCount <= 0) return;
    flush();
    GLState& gl = GLState::instance();
    const ShaderCache::Program& p = shaders_->textured();
    gl.useProgram(p.id);
    gl.bindTexture(texture ? texture->glName() : whiteTexture());
    gl.blendFunc(blend.src, blend.dst);
    std::vector<RenderVertex> moved;
    const AffineTransform& t = extra_.back();
    if (!t.isIdentity()) {
        moved.assign(vertices, vertices + vertexCount);
        for (RenderVertex& v : moved) {
            Point q = t.apply(Point(v.x, v.y));
            v.x = q.x;
            v.y = q.y;
        }
        vertices = moved.data();
    }
    drawClientTriangles(vertices, 2, indices, indexCount);
    ++drawCalls_;
    double points = 0;
    for (int i = 0; i + 2 < indexCount; i += 3) {
        uint16_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a < vertexCount && b < vertexCount && c < vertexCount)
            points += triangleArea(vertices[a], vertices[b], vertices[c]);
    }
    countFill(points * pixelsPerPoint_, blend);
}

Size Renderer::targetSize() const {
    if (targets_.empty()) return designSize_;
    return Size(static_cast<float>(targets_.back().width), static_cast<float>(targets_.back().height));
}

void Renderer::drawTriangles3D(Texture2D* texture, const RenderVertex3D* vertices, int vertexCount,
                               const uint16_t* indices, int indexCount, const BlendFunc& blend) {
    if (!vertices || vertexCount <= 0 || !indices || indexCount <= 0) return;
    flush();
    Size size = targetSize();
    // Perspective (60° vertical field of view) times a camera at distance
    // zEye on the target's middle; column-major for GL.
    const float fovy = 60.f * 3.14159265f / 180.f;
    const float zEye = size.height / 2.f / std::tan(fovy / 2.f);
    const float aspect = size.width / size.height;
    const float f = 1.f / std::tan(fovy / 2.f);
    const float n = 1.f, fa = zEye * 4.f;
    float P[16] = {f / aspect, 0, 0, 0, 0, f, 0, 0, 0, 0, (fa + n) / (n - fa), -1, 0, 0, 2 * fa * n / (n - fa), 0};
    // View: translate by (-w/2, -h/2, -zEye).
    float tx = -size.width / 2.f, ty = -size.height / 2.f, tz = -zEye;
    float M[16];
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) M[c * 4 + r] = P[c * 4 + r];
    // M = P * T: only the last column changes.
    for (int r = 0; r < 4; ++r) M[12 + r] = P[0 + r] * tx + P[4 + r] * ty + P[8 + r] * tz + P[12 + r];
    GLState& gl = GLState::instance();
    const ShaderCache::Program& p = shaders_->textured3D();
    gl.useProgram(p.id);
    glUniformMatrix4fv(p.projection, 1, GL_FALSE, M);
    gl.bindTexture(texture ? texture->glName() : whiteTexture());
    gl.blendFunc(blend.src, blend.dst);
    drawClientTriangles(vertices, 3, indices, indexCount);
    ++drawCalls_;
    // Perspective meshes cover about the target they are made for.
    countFill(static_cast<double>(size.width) * size.height * pixelsPerPoint_, blend);
}

void Renderer::pushTarget(unsigned fbo, int width, int height) {
    flush();
    clearIfPending(false);
    targets_.push_back(Target{fbo, std::max(1, width), std::max(1, height)});
    // A target starts without the extra transform of what drew before it.
    extra_.push_back(AffineTransform::identity());
    applyTargetViewport();
}

void Renderer::popTarget() {
    flush();
    if (!targets_.empty()) {
        targets_.pop_back();
        if (extra_.size() > 1) extra_.pop_back();
    }
    applyTargetViewport();
}

void Renderer::pushTransform(const AffineTransform& t) {
    flush();
    extra_.push_back(AffineTransform::concat(t, extra_.back()));
}

void Renderer::popTransform() {
    flush();
    if (extra_.size() > 1) extra_.pop_back();
}

void Renderer::setColorMask(bool r, bool g, bool b, bool a) {
    flush();
    clearIfPending(false);
    GLState::instance().colorMask(r, g, b, a);
}

bool Renderer::readTarget(Image& out, int width, int height) {
    flush();
    clearIfPending(false);
    if (width <= 0 || height <= 0) return false;
    std::vector<uint8_t> px(static_cast<size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    if (!out.initWithRawData(px.data(), width, height)) return false;
    // GL rows run bottom-up; pictures run top-down.
    out.flipVertically();
    return true;
}

bool Renderer::readScreen(Image& out) {
    flush();
    GLState::instance().bindFramebuffer(screenFramebuffer_);
    bool ok = readTarget(out, frameWidth_, frameHeight_);
    if (ok) {
        auto& d = out.data();
        for (size_t i = 3; i < d.size(); i += 4) d[i] = 255;
    }
    if (!targets_.empty()) GLState::instance().bindFramebuffer(targets_.back().fbo);
    return ok;
}

bool Renderer::saveScreenshot(const std::string& path) {
    Image img;
    if (!readScreen(img)) {
        STAGE_LOGE(kTag, "screenshot failed: %s", path.c_str());
        return false;
    }
    return img.saveToFile(path, false);
}

void setVertexColor(RenderVertex& v, const Color3B& c, uint8_t opacity, const BlendFunc& blend) {
    if (blend.src == blend::ONE || blend.src == blend::ZERO) {
        v.r = static_cast<uint8_t>((c.r * opacity + 127) / 255);
        v.g = static_cast<uint8_t>((c.g * opacity + 127) / 255);
        v.b = static_cast<uint8_t>((c.b * opacity + 127) / 255);
    } else {
        v.r = c.r;
        v.g = c.g;
        v.b = c.b;
    }
    v.a = opacity;
}

}  // namespace stage
