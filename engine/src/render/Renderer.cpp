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

struct Renderer::State {
    struct Target {
        unsigned fbo;
        int width, height;
    };

    int frameWidth_ = 320, frameHeight_ = 480;
    Size designSize_{320.f, 480.f};
    Color4F clearColor_{0.f, 0.f, 0.f, 1.f};
    unsigned screenFramebuffer_ = 0;
    std::vector<Target> targets_;
    std::vector<AffineTransform> extra_;

    ShaderCache* shaders_ = nullptr;
    unsigned vbo_ = 0, ibo_ = 0;
    Texture2D* white_ = nullptr;

    // The open batch.
    Batch batch_ = Batch::None;
    unsigned batchTexture_ = 0;
    BlendFunc batchBlend_;
    bool batchOpaque_ = false;  // blending switched off because every quad so far is opaque
    PixelBox batchBox_;         // the scissor: what the batch's quads may change
    bool batchTrimmed_ = false;  // a quad of the batch leaves out many pixels of its own
    bool batchKeepsOpaque_ = false;  // blending stays off: see-through quads start a batch of their own
    bool batchOnTexelCentres_ = false;  // every quad samples its linear texture at texel centres only
    bool batchWhite_ = false;           // every quad's colour is white and opaque: no colour to multiply
    bool scissorOn_ = false;
    bool clearPending_ = false;
    bool clearedLastFrame_ = true;
    // Points to target pixels: pixel = origin + point × scale.
    float pixelOriginX_ = 0, pixelOriginY_ = 0, pixelScaleX_ = 1, pixelScaleY_ = 1;
    PixelBox targetBox_;
    std::vector<RenderVertex> vertices_;
    std::vector<uint16_t> indices_;

    int drawCalls_ = 0, drawCallsLastFrame_ = 0;
    int quads_ = 0, quadsLastFrame_ = 0;
    int plainDraws_ = 0, plainDrawsLastFrame_ = 0;
    int nearestDraws_ = 0, nearestDrawsLastFrame_ = 0;
    // Fill of the frame, by blending.
    Rect fillClip_{0.f, 0.f, 320.f, 480.f};
    double pixelsPerPoint_ = 1.0;
    double blendedPixels_ = 0, opaquePixels_ = 0;
    double blendedPixelsLastFrame_ = 0, opaquePixelsLastFrame_ = 0;
};

Renderer::Renderer() : s_(new State()) {
    s_->extra_.push_back(AffineTransform::identity());
    s_->shaders_ = new ShaderCache();
    createGLObjects();
    g_current = this;
}

Renderer::~Renderer() {
    if (s_->white_) s_->white_->release();
    if (s_->vbo_) glDeleteBuffers(1, &s_->vbo_);
    if (s_->ibo_) glDeleteBuffers(1, &s_->ibo_);
    s_->shaders_->releaseAll();
    delete s_->shaders_;
    GLState::instance().invalidate();
    if (g_current == this) g_current = nullptr;
}

int Renderer::frameWidth() const { return s_->frameWidth_; }
int Renderer::frameHeight() const { return s_->frameHeight_; }
Size Renderer::designSize() const { return s_->designSize_; }
void Renderer::setClearColor(const Color4F& c) { s_->clearColor_ = c; }
void Renderer::setScreenFramebuffer(unsigned fbo) { s_->screenFramebuffer_ = fbo; }
bool Renderer::drawingOffscreen() const { return !s_->targets_.empty(); }
int Renderer::drawCalls() const { return s_->drawCalls_; }
int Renderer::drawCallsLastFrame() const { return s_->drawCallsLastFrame_; }
bool Renderer::clearedLastFrame() const { return s_->clearedLastFrame_; }
int Renderer::quadsLastFrame() const { return s_->quadsLastFrame_; }
double Renderer::blendedPixelsLastFrame() const { return s_->blendedPixelsLastFrame_; }
double Renderer::opaquePixelsLastFrame() const { return s_->opaquePixelsLastFrame_; }
int Renderer::plainDrawsLastFrame() const { return s_->plainDrawsLastFrame_; }
int Renderer::nearestDrawsLastFrame() const { return s_->nearestDrawsLastFrame_; }
const AffineTransform& Renderer::extraTransform() const { return s_->extra_.back(); }

void Renderer::createGLObjects() {
    GLState::instance().invalidate();
    s_->shaders_->reload();
    GLState::instance().invalidate();
    glGenBuffers(1, &s_->vbo_);
    glGenBuffers(1, &s_->ibo_);
    std::vector<uint16_t> idx(static_cast<size_t>(kMaxQuads) * 6);
    for (int q = 0; q < kMaxQuads; ++q) {
        uint16_t b = static_cast<uint16_t>(q * 4);
        uint16_t* p = &idx[static_cast<size_t>(q) * 6];
        p[0] = b; p[1] = b + 1; p[2] = b + 2;
        p[3] = b + 2; p[4] = b + 1; p[5] = b + 3;
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s_->ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(uint16_t)), idx.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, s_->vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kMaxQuads) * 4 * sizeof(RenderVertex), nullptr,
                 GL_STREAM_DRAW);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    s_->vertices_.reserve(static_cast<size_t>(kMaxQuads) * 4);
}

void Renderer::reloadAfterContextLoss() {
    // Everything named by the old context is gone: forget, never delete.
    s_->batch_ = Batch::None;
    s_->vertices_.clear();
    s_->indices_.clear();
    s_->targets_.clear();
    s_->clearPending_ = false;
    s_->vbo_ = s_->ibo_ = 0;
    s_->scissorOn_ = false;
    Texture2D::forgetAllGLNames();
    GLState::instance().invalidate();
    ++g_generation;
    createGLObjects();
    STAGE_LOGI(kTag, "GL context recreated: state cache invalidated, shaders reloaded");
}

int Renderer::shaderBuildCount() const { return s_->shaders_->buildCount(); }

void Renderer::setFrameSize(int width, int height) {
    s_->frameWidth_ = std::max(1, width);
    s_->frameHeight_ = std::max(1, height);
}

void Renderer::setDesignSize(float width, float height) {
    if (width > 0 && height > 0) s_->designSize_ = Size(width, height);
}

float Renderer::designScale() const {
    return std::max(s_->frameWidth_ / s_->designSize_.width, s_->frameHeight_ / s_->designSize_.height);
}

Rect Renderer::designViewport() const {
    float s = designScale();
    float w = s_->designSize_.width * s, h = s_->designSize_.height * s;
    return Rect((s_->frameWidth_ - w) * 0.5f, (s_->frameHeight_ - h) * 0.5f, w, h);
}

unsigned Renderer::whiteTexture() {
    if (!s_->white_) {
        const uint8_t px[4] = {255, 255, 255, 255};
        s_->white_ = new Texture2D();
        s_->white_->initWithRGBA(px, 1, 1, true);
    }
    return s_->white_->glName();
}

void Renderer::applyTargetViewport() {
    GLState& gl = GLState::instance();
    float proj[4];
    if (s_->targets_.empty()) {
        gl.bindFramebuffer(s_->screenFramebuffer_);
        Rect vp = designViewport();
        glViewport(static_cast<GLint>(std::floor(vp.origin.x + 0.5f)), static_cast<GLint>(std::floor(vp.origin.y + 0.5f)),
                   static_cast<GLsizei>(vp.size.width + 0.5f), static_cast<GLsizei>(vp.size.height + 0.5f));
        proj[0] = 2.f / s_->designSize_.width;
        proj[1] = 2.f / s_->designSize_.height;
        // What of the design area the frame shows, in points; a point is s² pixels.
        const float s = designScale();
        float x0 = std::max(0.f, -vp.origin.x / s), y0 = std::max(0.f, -vp.origin.y / s);
        float x1 = std::min(s_->designSize_.width, (s_->frameWidth_ - vp.origin.x) / s);
        float y1 = std::min(s_->designSize_.height, (s_->frameHeight_ - vp.origin.y) / s);
        s_->fillClip_ = Rect(x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0));
        s_->pixelsPerPoint_ = static_cast<double>(s) * s;
        GLint vx = static_cast<GLint>(std::floor(vp.origin.x + 0.5f)), vy = static_cast<GLint>(std::floor(vp.origin.y + 0.5f));
        s_->pixelOriginX_ = static_cast<float>(vx);
        s_->pixelOriginY_ = static_cast<float>(vy);
        s_->pixelScaleX_ = static_cast<float>(static_cast<GLsizei>(vp.size.width + 0.5f)) / s_->designSize_.width;
        s_->pixelScaleY_ = static_cast<float>(static_cast<GLsizei>(vp.size.height + 0.5f)) / s_->designSize_.height;
        s_->targetBox_ = PixelBox{0, 0, s_->frameWidth_, s_->frameHeight_};
    } else {
        const State::Target& t = s_->targets_.back();
        gl.bindFramebuffer(t.fbo);
        glViewport(0, 0, t.width, t.height);
        proj[0] = 2.f / t.width;
        proj[1] = 2.f / t.height;
        s_->fillClip_ = Rect(0, 0, static_cast<float>(t.width), static_cast<float>(t.height));
        s_->pixelsPerPoint_ = 1.0;
        s_->pixelOriginX_ = s_->pixelOriginY_ = 0.f;
        s_->pixelScaleX_ = s_->pixelScaleY_ = 1.f;
        s_->targetBox_ = PixelBox{0, 0, t.width, t.height};
    }
    proj[2] = -1.f;
    proj[3] = -1.f;
    for (const ShaderCache::Program* p : {&s_->shaders_->textured(), &s_->shaders_->plainTextured(), &s_->shaders_->colored()}) {
        gl.useProgram(p->id);
        glUniform4fv(p->projection, 1, proj);
    }
}

void Renderer::beginFrame() {
    // The counts are not reset here: what was drawn into render targets
    // since the last frame (during the update) belongs to this frame.
    s_->targets_.clear();
    s_->extra_.assign(1, AffineTransform::identity());
    GLState::instance().bindFramebuffer(s_->screenFramebuffer_);
    GLState::instance().colorMask(true, true, true, true);
    // The clear waits for the first draw: when that draw writes every pixel
    // of the frame whatever was there (an opaque full-screen background),
    // clearing first would only cost time.
    s_->clearPending_ = true;
    applyTargetViewport();
}

void Renderer::clearIfPending(bool coveredByBatch) {
    if (!s_->clearPending_) return;
    s_->clearPending_ = false;
    s_->clearedLastFrame_ = !coveredByBatch;
    if (coveredByBatch) return;
    GLState::instance().bindFramebuffer(s_->screenFramebuffer_);
    // Clear the whole frame (the viewport may leave parts of it untouched).
    glViewport(0, 0, s_->frameWidth_, s_->frameHeight_);
    glClearColor(s_->clearColor_.r, s_->clearColor_.g, s_->clearColor_.b, s_->clearColor_.a);
    glClear(GL_COLOR_BUFFER_BIT);
    if (s_->targets_.empty()) {
        applyTargetViewport();
    } else {
        GLState::instance().bindFramebuffer(s_->targets_.back().fbo);
        glViewport(0, 0, s_->targets_.back().width, s_->targets_.back().height);
    }
}

bool Renderer::batchCoversFrame() const {
    // Blending off writes what the quad gives whatever the target held; the
    // batch's first quad is drawn first, so if it is an axis-aligned
    // rectangle holding every pixel of the frame, nothing of the clear shows.
    if (!s_->targets_.empty() || s_->batchBlend_ != BlendFunc::DISABLE || s_->vertices_.size() < 4) return false;
    // ...and the scissor holds the whole frame.
    if (s_->batchBox_.x0 > 0 || s_->batchBox_.y0 > 0 || s_->batchBox_.x1 < s_->frameWidth_ || s_->batchBox_.y1 < s_->frameHeight_) return false;
    const RenderVertex* q = s_->vertices_.data();
    bool aligned = q[0].y == q[1].y && q[2].y == q[3].y && q[0].x == q[2].x && q[1].x == q[3].x;
    if (!aligned) return false;
    float x0 = s_->pixelOriginX_ + std::min(q[0].x, q[1].x) * s_->pixelScaleX_;
    float x1 = s_->pixelOriginX_ + std::max(q[0].x, q[1].x) * s_->pixelScaleX_;
    float y0 = s_->pixelOriginY_ + std::min(q[0].y, q[2].y) * s_->pixelScaleY_;
    float y1 = s_->pixelOriginY_ + std::max(q[0].y, q[2].y) * s_->pixelScaleY_;
    return x0 <= 0.f && y0 <= 0.f && x1 >= static_cast<float>(s_->frameWidth_) && y1 >= static_cast<float>(s_->frameHeight_);
}

void Renderer::endFrame() {
    flush();
    clearIfPending(false);
    s_->drawCallsLastFrame_ = s_->drawCalls_;
    s_->quadsLastFrame_ = s_->quads_;
    s_->plainDrawsLastFrame_ = s_->plainDraws_;
    s_->nearestDrawsLastFrame_ = s_->nearestDraws_;
    s_->plainDraws_ = s_->nearestDraws_ = 0;
    s_->blendedPixelsLastFrame_ = s_->blendedPixels_;
    s_->opaquePixelsLastFrame_ = s_->opaquePixels_;
    s_->drawCalls_ = 0;
    s_->quads_ = 0;
    s_->blendedPixels_ = s_->opaquePixels_ = 0;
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
    PixelBox b{lo(s_->pixelOriginX_ + x0 * s_->pixelScaleX_), lo(s_->pixelOriginY_ + y0 * s_->pixelScaleY_),
               hi(s_->pixelOriginX_ + x1 * s_->pixelScaleX_), hi(s_->pixelOriginY_ + y1 * s_->pixelScaleY_)};
    b.x0 = std::max(b.x0, s_->targetBox_.x0);
    b.y0 = std::max(b.y0, s_->targetBox_.y0);
    b.x1 = std::min(b.x1, s_->targetBox_.x1);
    b.y1 = std::min(b.y1, s_->targetBox_.y1);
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
    const double x0 = s_->pixelOriginX_ + static_cast<double>(q[0].x) * s_->pixelScaleX_;
    const double x1 = s_->pixelOriginX_ + static_cast<double>(q[1].x) * s_->pixelScaleX_;
    const double y0 = s_->pixelOriginY_ + static_cast<double>(q[0].y) * s_->pixelScaleY_;
    const double y1 = s_->pixelOriginY_ + static_cast<double>(q[2].y) * s_->pixelScaleY_;
    return lined(x0, x1, static_cast<double>(q[0].u) * width, static_cast<double>(q[1].u) * width) &&
           lined(y0, y1, static_cast<double>(q[0].v) * height, static_cast<double>(q[2].v) * height);
}

void Renderer::appendQuad(Batch kind, unsigned texture, const RenderVertex quad[4], const BlendFunc& blend,
                          bool opaque, const Texture2D* source, const Point* visible, const Point* opaqueInside) {
    const AffineTransform& t = s_->extra_.back();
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
            float px = s_->pixelOriginX_ + p.x * s_->pixelScaleX_, py = s_->pixelOriginY_ + p.y * s_->pixelScaleY_;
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
    PixelBox together = unite(s_->batchBox_, box);
    bool boxesNest = together.area() <= std::max(s_->batchBox_.area(), box.area());
    bool sameRun = s_->batch_ == kind && s_->batchTexture_ == texture &&
                   s_->vertices_.size() < static_cast<size_t>(kMaxQuads) * 4 &&
                   (boxesNest || !(trimmed || s_->batchTrimmed_));
    bool wantsAuto = opaque && blend == BlendFunc::ALPHA_PREMULTIPLIED;
    keepOpaque = keepOpaque && wantsAuto;
    bool join = false;
    if (sameRun && s_->batchOpaque_) {
        if (wantsAuto) {
            join = true;
        } else if (s_->batchKeepsOpaque_) {
            join = false;
        } else if (blend == BlendFunc::ALPHA_PREMULTIPLIED || blend == BlendFunc::DISABLE) {
            // Blending back on for a see-through quad; or an explicit plain
            // copy, after which the batch may no longer change its mind.
            s_->batchBlend_ = blend;
            s_->batchOpaque_ = false;
            join = true;
        }
    } else if (sameRun) {
        join = s_->batchBlend_ == blend && !keepOpaque;
    }
    const bool white = isWhite(placed);
    if (join) {
        s_->batchWhite_ = s_->batchWhite_ && white;
        s_->batchOnTexelCentres_ = s_->batchOnTexelCentres_ && onTexelCentres;
        s_->batchBox_ = together;
        s_->batchTrimmed_ = s_->batchTrimmed_ || trimmed;
    } else {
        flushBatch();
        s_->batch_ = kind;
        s_->batchTexture_ = texture;
        s_->batchOpaque_ = wantsAuto;
        s_->batchBlend_ = wantsAuto ? BlendFunc::DISABLE : blend;
        s_->batchBox_ = box;
        s_->batchTrimmed_ = trimmed;
        s_->batchKeepsOpaque_ = keepOpaque;
        s_->batchOnTexelCentres_ = onTexelCentres;
        s_->batchWhite_ = white;
    }
    s_->vertices_.insert(s_->vertices_.end(), placed, placed + 4);
    ++s_->quads_;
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
    if (s_->targets_.empty()) clearIfPending(false);
}

void Renderer::flushBatch() {
    if (s_->batch_ == Batch::None || s_->vertices_.empty()) {
        s_->batch_ = Batch::None;
        return;
    }
    if (s_->targets_.empty()) clearIfPending(batchCoversFrame());
    GLState& gl = GLState::instance();
    // A batch of white, opaque-coloured quads shows its texels as they are:
    // the program without the colour gives the same pixels for less.
    const ShaderCache::Program& p = s_->batch_ == Batch::Textured
                                        ? (s_->batchWhite_ ? s_->shaders_->plainTextured() : s_->shaders_->textured())
                                        : s_->shaders_->colored();
    gl.useProgram(p.id);
    if (s_->batch_ == Batch::Textured) gl.bindTexture(s_->batchTexture_);
    gl.blendFunc(s_->batchBlend_.src, s_->batchBlend_.dst);
    glBindBuffer(GL_ARRAY_BUFFER, s_->vbo_);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(s_->vertices_.size() * sizeof(RenderVertex)),
                    s_->vertices_.data());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s_->ibo_);
    glEnableVertexAttribArray(ShaderCache::kPosition);
    glVertexAttribPointer(ShaderCache::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(RenderVertex),
                          reinterpret_cast<const void*>(offsetof(RenderVertex, x)));
    if (s_->batch_ == Batch::Textured) {
        glEnableVertexAttribArray(ShaderCache::kTexCoord);
        glVertexAttribPointer(ShaderCache::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(RenderVertex),
                              reinterpret_cast<const void*>(offsetof(RenderVertex, u)));
    } else {
        glDisableVertexAttribArray(ShaderCache::kTexCoord);
    }
    glEnableVertexAttribArray(ShaderCache::kColor);
    glVertexAttribPointer(ShaderCache::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(RenderVertex),
                          reinterpret_cast<const void*>(offsetof(RenderVertex, r)));
    GLsizei count = static_cast<GLsizei>(s_->vertices_.size() / 4 * 6);
    applyScissor(s_->batchBox_);
    // Texels one to one on pixels: nearest sampling gives the same pixels
    // as the texture's linear filter, for much less work in the GL. The
    // texture keeps its own filter for every other draw.
    const bool nearest = s_->batch_ == Batch::Textured && s_->batchOnTexelCentres_;
    if (nearest) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_SHORT, nullptr);
    if (nearest) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }
    applyScissor(s_->targetBox_);
    ++s_->drawCalls_;
    if (&p == &s_->shaders_->plainTextured()) ++s_->plainDraws_;
    if (nearest) ++s_->nearestDraws_;
    // Fill: each quad inside the scissor (cut exactly when it is axis-aligned).
    Rect clip((s_->batchBox_.x0 - s_->pixelOriginX_) / s_->pixelScaleX_, (s_->batchBox_.y0 - s_->pixelOriginY_) / s_->pixelScaleY_,
              (s_->batchBox_.x1 - s_->batchBox_.x0) / s_->pixelScaleX_, (s_->batchBox_.y1 - s_->batchBox_.y0) / s_->pixelScaleY_);
    float cx0 = std::max(clip.getMinX(), s_->fillClip_.getMinX()), cy0 = std::max(clip.getMinY(), s_->fillClip_.getMinY());
    float cx1 = std::min(clip.getMaxX(), s_->fillClip_.getMaxX()), cy1 = std::min(clip.getMaxY(), s_->fillClip_.getMaxY());
    clip = Rect(cx0, cy0, std::max(0.f, cx1 - cx0), std::max(0.f, cy1 - cy0));
    double clipArea = static_cast<double>(clip.size.width) * clip.size.height;
    double points = 0;
    for (size_t q = 0; q + 3 < s_->vertices_.size(); q += 4) points += std::min(quadArea(&s_->vertices_[q], clip), clipArea);
    countFill(points * s_->pixelsPerPoint_, s_->batchBlend_);
    s_->vertices_.clear();
    s_->batch_ = Batch::None;
}

void Renderer::applyScissor(const PixelBox& box) {
    bool whole = box.x0 <= s_->targetBox_.x0 && box.y0 <= s_->targetBox_.y0 && box.x1 >= s_->targetBox_.x1 &&
                 box.y1 >= s_->targetBox_.y1;
    if (whole) {
        if (s_->scissorOn_) glDisable(GL_SCISSOR_TEST);
        s_->scissorOn_ = false;
        return;
    }
    if (!s_->scissorOn_) glEnable(GL_SCISSOR_TEST);
    s_->scissorOn_ = true;
    glScissor(box.x0, box.y0, std::max(0, box.x1 - box.x0), std::max(0, box.y1 - box.y0));
}

void Renderer::countFill(double pixels, const BlendFunc& blend) {
    if (blend == BlendFunc::DISABLE)
        s_->opaquePixels_ += pixels;
    else
        s_->blendedPixels_ += pixels;
}

void Renderer::drawTriangles(Texture2D* texture, const RenderVertex* vertices, int vertexCount,
                             const uint16_t* indices, int indexCount, const BlendFunc& blend) {
    if (!vertices || vertexCount <= 0 || !indices || indexCount <= 0) return;
    flush();
    GLState& gl = GLState::instance();
    const ShaderCache::Program& p = s_->shaders_->textured();
    gl.useProgram(p.id);
    gl.bindTexture(texture ? texture->glName() : whiteTexture());
    gl.blendFunc(blend.src, blend.dst);
    std::vector<RenderVertex> moved;
    const AffineTransform& t = s_->extra_.back();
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
    ++s_->drawCalls_;
    double points = 0;
    for (int i = 0; i + 2 < indexCount; i += 3) {
        uint16_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a < vertexCount && b < vertexCount && c < vertexCount)
            points += triangleArea(vertices[a], vertices[b], vertices[c]);
    }
    countFill(points * s_->pixelsPerPoint_, blend);
}

Size Renderer::targetSize() const {
    if (s_->targets_.empty()) return s_->designSize_;
    return Size(static_cast<float>(s_->targets_.back().width), static_cast<float>(s_->targets_.back().height));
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
    const ShaderCache::Program& p = s_->shaders_->textured3D();
    gl.useProgram(p.id);
    glUniformMatrix4fv(p.projection, 1, GL_FALSE, M);
    gl.bindTexture(texture ? texture->glName() : whiteTexture());
    gl.blendFunc(blend.src, blend.dst);
    drawClientTriangles(vertices, 3, indices, indexCount);
    ++s_->drawCalls_;
    // Perspective meshes cover about the target they are made for.
    countFill(static_cast<double>(size.width) * size.height * s_->pixelsPerPoint_, blend);
}

void Renderer::pushTarget(unsigned fbo, int width, int height) {
    flush();
    clearIfPending(false);
    s_->targets_.push_back(State::Target{fbo, std::max(1, width), std::max(1, height)});
    // A target starts without the extra transform of what drew before it.
    s_->extra_.push_back(AffineTransform::identity());
    applyTargetViewport();
}

void Renderer::popTarget() {
    flush();
    if (!s_->targets_.empty()) {
        s_->targets_.pop_back();
        if (s_->extra_.size() > 1) s_->extra_.pop_back();
    }
    applyTargetViewport();
}

void Renderer::pushTransform(const AffineTransform& t) {
    flush();
    s_->extra_.push_back(AffineTransform::concat(t, s_->extra_.back()));
}

void Renderer::popTransform() {
    flush();
    if (s_->extra_.size() > 1) s_->extra_.pop_back();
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
    GLState::instance().bindFramebuffer(s_->screenFramebuffer_);
    bool ok = readTarget(out, s_->frameWidth_, s_->frameHeight_);
    if (ok) {
        auto& d = out.data();
        for (size_t i = 3; i < d.size(); i += 4) d[i] = 255;
    }
    if (!s_->targets_.empty()) GLState::instance().bindFramebuffer(s_->targets_.back().fbo);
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
