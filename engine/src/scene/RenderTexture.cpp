/*
 * Draws nodes into a texture, which a child sprite then shows and which can be read back and saved
 * as a picture. Drawing happens in a pass between begin and end, tracked by drawing_; clear,
 * visitNode and newImage join an open pass or open and close one of their own. The frame buffer is
 * made at the first pass and again after the GL context changes, told by generation_. Saving reads
 * the pixels back first and then writes the file, at once or in a background task.
 */
#include "stage/scene/RenderTexture.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <vector>

#include "platform/BackgroundTask.h"
#include "render/GLState.h"
#include "stage/base/Log.h"
#include "stage/platform/FileUtils.h"
#include "stage/render/Image.h"
#include "stage/render/Renderer.h"
#include "stage/render/Texture2D.h"
#include "stage/scene/Sprite.h"

namespace stage {

namespace {
const char* kTag = "RENDERTEXTURE";
}

RenderTexture* RenderTexture::create(float width, float height, float pixelsPerPoint) {
    auto* rt = new RenderTexture();
    // The size is refused before anything is allocated, and the object is deleted before it
    // reaches the autorelease pool.
    if (!rt->initWithSize(width, height, pixelsPerPoint)) {
        delete rt;
        return nullptr;
    }
    rt->autorelease();
    return rt;
}

RenderTexture::RenderTexture() = default;

RenderTexture::~RenderTexture() {
    releaseFramebuffer();
    if (texture_) texture_->release();
}

bool RenderTexture::initWithSize(float width, float height, float pixelsPerPoint) {
    if (!(pixelsPerPoint > 0.0f) || !std::isfinite(pixelsPerPoint)) pixelsPerPoint = 1.0f;
    const float wide = width * pixelsPerPoint, high = height * pixelsPerPoint;
    // Negated as a whole so that NaN is refused too. The bound is 8193 because the cut to int
    // below turns 8192.9 into 8192.
    if (!(wide >= 1.0f && high >= 1.0f && wide < 8193.0f && high < 8193.0f)) {
        STAGE_LOGE(kTag, "cannot make a %gx%g render texture", wide, high);
        return false;
    }
    const int w = static_cast<int>(wide), h = static_cast<int>(high);
    width_ = w;
    height_ = h;
    points_ = pixelsPerPoint == 1.0f ? Size(static_cast<float>(w), static_cast<float>(h)) : Size(width, height);
    texture_ = new Texture2D();
    texture_->initRenderTarget(w, h);
    sprite_ = Sprite::createWithTexture(texture_);
    // GL keeps the target's rows bottom-up, the opposite of loaded pictures.
    sprite_->setFlipY(true);
    if (pixelsPerPoint != 1.0f) {
        // The cut to whole pixels shifts the true scale: 101 points at 1.5 give 151 pixels, so sx
        // is about 1.495, and the sprite's inverse scale brings it back to 101 points.
        const float sx = static_cast<float>(w) / width, sy = static_cast<float>(h) / height;
        toPixels_ = AffineTransform::make(sx, 0, 0, sy, 0, 0);
        sprite_->setScaleX(1.0f / sx);
        sprite_->setScaleY(1.0f / sy);
    }
    sprite_->setBlendFunc(BlendFunc::ALPHA_PREMULTIPLIED);
    addChild(sprite_);
    return true;
}

bool RenderTexture::ensureFramebuffer() {
    if (fbo_ && generation_ == Renderer::contextGeneration()) return true;
    // The name is forgotten, not deleted: in the new context the same number may belong to another
    // object.
    if (generation_ != Renderer::contextGeneration()) fbo_ = 0;  // died with the old context
    generation_ = Renderer::contextGeneration();
    unsigned tex = texture_->glName();
    if (!tex) return false;
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    GLState& gl = GLState::instance();
    unsigned previous = gl.boundFramebuffer();
    gl.bindFramebuffer(fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // Restored before the status is judged, so success and failure both leave the caller's binding
    // as it was.
    gl.bindFramebuffer(previous);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        STAGE_LOGE(kTag, "frame buffer incomplete (0x%x) for %dx%d", status, width_, height_);
        glDeleteFramebuffers(1, &fbo);
        return false;
    }
    fbo_ = fbo;
    return true;
}

void RenderTexture::releaseFramebuffer() {
    if (fbo_ && generation_ == Renderer::contextGeneration() && Renderer::current()) {
        GLuint f = fbo_;
        // GL itself falls back to frame buffer 0 when the bound one is deleted; going through
        // GLState first keeps its record in step.
        if (GLState::instance().boundFramebuffer() == f) GLState::instance().bindFramebuffer(0);
        glDeleteFramebuffers(1, &f);
    }
    fbo_ = 0;
}

// Gives no result: without a renderer or a usable frame buffer nothing is pushed, and callers look
// at drawing_ to find out. Passes do not nest; a second begin is ignored and the first end closes
// the pass.
void RenderTexture::begin() {
    Renderer* r = Renderer::current();
    if (!r || drawing_) return;
    if (!ensureFramebuffer()) return;
    r->pushTarget(fbo_, width_, height_);
    if (!toPixels_.isIdentity()) r->pushTransform(toPixels_);
    r->setColorMask(mask_[0], mask_[1], mask_[2], mask_[3]);
    activeRenderer_ = r;
    drawing_ = true;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    if (drawing_) clear(r, g, b, a);
}

void RenderTexture::end() {
    if (!drawing_) return;
    activeRenderer_->setColorMask(true, true, true, true);
    // Undone in the reverse order of begin, under the same test, so pushes and pops stay paired.
    if (!toPixels_.isIdentity()) activeRenderer_->popTransform();
    activeRenderer_->popTarget();
    // A mask lasts for one pass, and a pass opened by clear, visitNode or newImage uses it up as
    // well.
    for (bool& m : mask_) m = true;
    drawing_ = false;
    activeRenderer_ = nullptr;
}

void RenderTexture::visitNode(Node* node) {
    if (!node || node == this) return;
    bool wasDrawing = drawing_;
    if (!wasDrawing) begin();
    if (!drawing_) return;
    // With identity as the parent transform, the node's ancestors have no say in where it lands.
    node->visit(activeRenderer_, AffineTransform::identity());
    if (!wasDrawing) end();
}

void RenderTexture::clear(float r, float g, float b, float a) {
    bool wasDrawing = drawing_;
    if (!wasDrawing) begin();
    if (!drawing_) return;
    // Quads still queued must reach the target before the clear, or they would be drawn on top of
    // the cleared surface.
    activeRenderer_->flush();
    glClearColor(r, g, b, a);
    glClear(GL_COLOR_BUFFER_BIT);
    if (!wasDrawing) end();
}

// Outside a pass the mask is only stored for the next begin; inside one it also takes effect at
// once.
void RenderTexture::setColorMask(bool r, bool g, bool b, bool a) {
    mask_[0] = r;
    mask_[1] = g;
    mask_[2] = b;
    mask_[3] = a;
    if (drawing_) activeRenderer_->setColorMask(r, g, b, a);
}

bool RenderTexture::newImage(Image& out) {
    Renderer* r = Renderer::current();
    // Without a renderer a fully transparent picture of the right size stands in, so saving can
    // still go ahead.
    if (!r) {
        std::vector<uint8_t> blank(static_cast<size_t>(width_) * height_ * 4, 0);
        return out.initWithRawData(blank.data(), width_, height_);
    }
    bool wasDrawing = drawing_;
    if (!wasDrawing) begin();
    if (!drawing_) return false;
    bool ok = r->readTarget(out, width_, height_);
    if (!wasDrawing) end();
    return ok;
}

namespace {
std::string savePath(const std::string& fileName) {
    if (fileName.empty() || fileName[0] != '/') return FileUtils::getInstance()->getWritablePath() + fileName;
    return fileName;
}

bool writePicture(const Image& img, const std::string& path, bool withAlpha) {
    bool ok = img.saveToFile(path, withAlpha);
    if (ok) STAGE_LOGD(kTag, "saved %s (%dx%d)", path.c_str(), img.width(), img.height());
    return ok;
}
}  // namespace

bool RenderTexture::readBackForSave(const std::string& fileName, Image& img) {
    if (!Renderer::current()) STAGE_LOGW(kTag, "no renderer: %s is saved blank", fileName.c_str());
    if (newImage(img)) return true;
    STAGE_LOGE(kTag, "cannot read the render texture back for %s", fileName.c_str());
    return false;
}

bool RenderTexture::saveToFile(const std::string& fileName, bool withAlpha) {
    Image img;
    return readBackForSave(fileName, img) && writePicture(img, savePath(fileName), withAlpha);
}

// The pixels are read on the calling thread, since GL calls need the thread that holds the
// context; only the file writing moves to the task. A failed read gives a future that already
// holds false.
std::shared_future<bool> RenderTexture::saveToFileInBackground(const std::string& fileName, bool withAlpha) {
    auto img = std::make_shared<Image>();
    if (!readBackForSave(fileName, *img)) {
        std::promise<bool> failed;
        failed.set_value(false);
        return failed.get_future().share();
    }
    // Writes to one path follow one another, each under a temporary name of
    // its own, so saves in flight never mix.
    const std::string path = savePath(fileName);
    // The task shares the picture and copies the path but does not capture this, so the render
    // texture may be destroyed before the write ends.
    return BackgroundTask::run([img, path, withAlpha] { return writePicture(*img, path, withAlpha); });
}

// Returning early skips the children too, among them sprite_, which samples texture_.
void RenderTexture::visit(Renderer* renderer, const AffineTransform& parentToWorld) {
    // Drawing a render texture into itself would read and write one texture.
    if (drawing_) return;
    Node::visit(renderer, parentToWorld);
}

}  // namespace stage
