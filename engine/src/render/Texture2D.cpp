/*
 * Keeps a picture as premultiplied RGBA bytes and makes its GL texture on demand. The init methods
 * store or promise pixels and drop the old GL name; glName() uploads when there is none and notes
 * the frame of the draw. After the upload the bytes of a picture with a source file are freed,
 * unless pixels() has asked for them, and are read from that file when needed again. A registry of
 * live textures serves the sweeps that forget names after a context loss or let go of copies not
 * drawn lately.
 */
#include "stage/render/Texture2D.h"

#include <GLES2/gl2.h>

#include <unordered_set>

#include "stage/base/FrameCosts.h"
#include "stage/base/Log.h"
#include "stage/render/Image.h"
#include "render/GLState.h"

namespace stage {

namespace {
// Every live texture, so a lost GL context can be forgotten in one sweep.
std::unordered_set<Texture2D*>& registry() {
    static std::unordered_set<Texture2D*> set;
    return set;
}
}  // namespace

// Starts at 1 because releaseUndrawnGLCopies() reads a drawnFrame_ of 0 as not drawn yet.
unsigned long Texture2D::drawFrame_ = 1;


// The result is autoreleased, so a caller who keeps it must retain it. Null when the image is not
// valid.
Texture2D* Texture2D::createWithImage(const Image& image) {
    auto* t = new Texture2D();
    if (!t->initWithImage(image)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

Texture2D* Texture2D::createRenderTarget(int width, int height) {
    auto* t = new Texture2D();
    if (!t->initRenderTarget(width, height)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

Texture2D::Texture2D() { registry().insert(this); }

Texture2D::~Texture2D() {
    releaseGLTexture();
    registry().erase(this);
}

bool Texture2D::initWithImage(const Image& image) {
    if (!image.isValid()) return false;
    return initWithRGBA(image.data().data(), image.width(), image.height());
}

// Copies the caller's bytes, which must number width * height * 4. The size is computed as size_t,
// since 30000 x 30000 x 4 would overflow an int.
bool Texture2D::initWithRGBA(const uint8_t* rgba, int width, int height, bool alreadyPremultiplied) {
    if (!rgba || width <= 0 || height <= 0) return false;
    std::vector<uint8_t> pixels(rgba, rgba + static_cast<size_t>(width) * height * 4);
    if (!alreadyPremultiplied) premultiply(pixels);
    return initWithPremultiplied(std::move(pixels), width, height);
}

// The byte count must match exactly: 2 x 3 pixels need 24 bytes. A mismatch returns false before
// anything is moved or changed. Success clears the source file, so setSourceFile() has to come
// after this call.
bool Texture2D::initWithPremultiplied(std::vector<uint8_t>&& rgba, int width, int height,
                                      const AlphaCoverage& coverage) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) return false;
    width_ = width;
    height_ = height;
    renderTarget_ = false;
    sourceFile_.clear();
    keepPixels_ = false;
    pixels_ = std::move(rgba);
    late_ = nullptr;
    coverage_ = coverage;
    findOpacity();
    // New content: the GL copy (if any) is refreshed on next use.
    releaseGLTexture();
    return true;
}

// A known coverage saves the scan. Otherwise the alpha bytes are read until the first that is not
// 255: with alphas 255, 254, 255 it stops at the second.
void Texture2D::findOpacity() const {
    if (coverage_.known()) {
        opaque_ = coverage_.fullyOpaque();
        return;
    }
    opaque_ = true;
    for (size_t i = 3; i < pixels_.size() && opaque_; i += 4) opaque_ = pixels_[i] == 255;
}

// Only the size is known here. The texture counts as not opaque until takeLatePixels() has the
// real pixels and calls findOpacity().
bool Texture2D::initWithLatePixels(int width, int height, std::function<LatePixels()> wait,
                                   std::function<bool()> ready) {
    if (width <= 0 || height <= 0 || !wait) return false;
    width_ = width;
    height_ = height;
    renderTarget_ = false;
    sourceFile_.clear();
    keepPixels_ = false;
    pixels_.clear();
    opaque_ = false;
    coverage_ = AlphaCoverage();
    late_ = std::move(wait);
    lateReady_ = std::move(ready);
    releaseGLTexture();
    return true;
}

void Texture2D::takeLatePixels() const {
    // Moved out first, so the wait runs once and what it captured is freed when this method
    // returns. late_ is then set to null explicitly, because a moved-from std::function has no
    // specified state.
    std::function<LatePixels()> wait = std::move(late_);
    late_ = nullptr;
    lateReady_ = nullptr;
    LatePixels late = wait();
    if (late.rgba.size() != static_cast<size_t>(width_) * height_ * 4) {
        // Never drawn from pixels of another size: the stand-in's colour.
        late.rgba.assign(static_cast<size_t>(width_) * height_ * 4, 0);
        for (size_t i = 0; i < late.rgba.size(); i += 4) late.rgba[i] = late.rgba[i + 2] = late.rgba[i + 3] = 255;
        late.missing = true;
    }
    pixels_ = std::move(late.rgba);
    coverage_ = late.missing ? AlphaCoverage() : late.coverage;
    missing_ = late.missing;
    // A stand-in has no file to come back from, and shows its squares sharp.
    if (missing_) {
        sourceFile_.clear();
        if (linear_) filterDirty_ = true;
        linear_ = false;
    }
    findOpacity();
}

// Sides above 8192 are refused before the texture is touched. No pixels are stored; upload()
// supplies the transparent start.
bool Texture2D::initRenderTarget(int width, int height) {
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) return false;
    releaseGLTexture();
    late_ = nullptr;
    width_ = width;
    height_ = height;
    renderTarget_ = true;
    opaque_ = false;
    coverage_ = AlphaCoverage();
    sourceFile_.clear();
    pixels_.clear();
    return true;
}

void Texture2D::premultiply(std::vector<uint8_t>& pixels) {
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        unsigned a = pixels[i + 3];
        if (a == 255) continue;
        // Adding 127 rounds to the nearest value: colour 100 at alpha 130 gives 13127 / 255 = 51,
        // where plain division would give 50.
        for (int c = 0; c < 3; ++c) pixels[i + c] = static_cast<uint8_t>((pixels[i + c] * a + 127) / 255);
    }
}

// Asking once sets keepPixels_, so later uploads leave the bytes in place and the GL copy is no
// longer let go, until an init resets the flag. A render target yields an empty vector.
const std::vector<uint8_t>& Texture2D::pixels() const {
    settle();
    if (!renderTarget_ && pixels_.empty() && !sourceFile_.empty()) reloadPixels();
    keepPixels_ = true;
    return pixels_;
}

bool Texture2D::reloadPixels() const {
    Image image;
    if (!image.initWithFile(sourceFile_) || image.width() != width_ || image.height() != height_) {
        STAGE_LOGE("TEXTURE", "cannot read %s again at %dx%d; it is drawn transparent", sourceFile_.c_str(), width_,
                   height_);
        // The buffer still gets its full size, because glTexImage2D reads width * height * 4 bytes
        // from it.
        pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
        return false;
    }
    // The file may have changed since: draw what it holds now, wherever it can be seen.
    image.premultiplyAlpha();
    if (coverage_.known()) coverage_ = image.coverage();
    pixels_ = std::move(image.data());
    return true;
}

// Counts the CPU bytes and the GL copy separately: a 100 x 100 picture takes 40000 bytes, or 80000
// while both exist.
size_t Texture2D::memoryBytes() const {
    size_t gl = static_cast<size_t>(width_) * height_ * 4;
    return pixels_.size() + (glName_ ? gl : 0);
}

void Texture2D::setAntiAlias(bool linear) {
    if (linear_ != linear) filterDirty_ = true;
    linear_ = linear;
}

// Leaves drawnFrame_ alone, unlike glName(), so uploading ahead does not count as a draw.
void Texture2D::uploadAhead() {
    if (glName_ == 0) upload();
}

// Returns 0 if no name could be made; the next call then tries again. A changed filter is applied
// here, when the texture is about to be bound anyway.
unsigned Texture2D::glName() {
    drawnFrame_ = drawFrame_;
    if (glName_ == 0) upload();
    if (filterDirty_ && glName_) {
        GLState::instance().bindTexture(glName_);
        GLint f = linear_ ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
        filterDirty_ = false;
    }
    return glName_;
}

void Texture2D::upload() {
    if (width_ <= 0 || height_ <= 0) return;
    FrameCosts::Timer timer(FrameCosts::kUpload);
    GLuint name = 0;
    glGenTextures(1, &name);
    if (name == 0) {
        STAGE_LOGE("TEXTURE", "glGenTextures failed (no GL context?)");
        return;
    }
    glName_ = name;
    GLState::instance().bindTexture(name);
    GLint f = linear_ ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    filterDirty_ = false;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // What was drawn into a render target exists only in GL, so a new name starts empty.
    if (renderTarget_) {
        // GL rows run bottom-up; render targets are drawn bottom-up too, so
        // they need no flip. Start transparent.
        std::vector<uint8_t> zeros(static_cast<size_t>(width_) * height_ * 4, 0);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, zeros.data());
    } else {
        // Pixels still promised must arrive before the empty check below, or the file would be
        // read a second time.
        settle();
        // Rows are uploaded top row first; texture coordinates put v = 0 at
        // the top row accordingly.
        if (pixels_.empty() && !sourceFile_.empty()) {
            if (letGo_) STAGE_LOGD("TEXTURE", "reading %s again: it is drawn again after its GL copy was let go", sourceFile_.c_str());
            reloadPixels();
        }
        letGo_ = false;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
        // The GL copy is the one drawn; the file gives the pixels back.
        if (!sourceFile_.empty() && !keepPixels_) std::vector<uint8_t>().swap(pixels_);
    }
}

// GLState must forget the name before it is deleted: GL may give the same number to a new texture,
// which would then seem to be bound already.
void Texture2D::releaseGLTexture() {
    if (glName_ == 0) return;
    GLuint name = glName_;
    GLState::instance().forgetTexture(name);
    glDeleteTextures(1, &name);
    glName_ = 0;
}

// The names died with their context, so they are zeroed without glDeleteTextures. The next
// glName() uploads again and sets the filter itself, hence no pending filter change is kept.
void Texture2D::forgetAllGLNames() {
    for (Texture2D* t : registry()) {
        t->glName_ = 0;
        t->filterDirty_ = false;
    }
}

// Lets go of copies that can be read back from their file, hold no CPU pixels and were last drawn
// before the given frame: with drawnBefore 10, one drawn in frame 9 goes and one drawn in frame 10
// stays. Returns the GL bytes freed.
size_t Texture2D::releaseUndrawnGLCopies(unsigned long drawnBefore,
                                         const std::function<bool(const std::string&)>& keep) {
    size_t bytes = 0;
    for (Texture2D* t : registry()) {
        if (!t->glName_ || t->renderTarget_ || t->sourceFile_.empty() || t->keepPixels_ || !t->pixels_.empty() ||
            t->late_ || t->drawnFrame_ == 0 || t->drawnFrame_ >= drawnBefore || keep(t->sourceFile_))
            continue;
        t->releaseGLTexture();
        t->letGo_ = true;
        bytes += static_cast<size_t>(t->width_) * t->height_ * 4;
    }
    return bytes;
}

size_t Texture2D::liveCount() { return registry().size(); }

}  // namespace stage
