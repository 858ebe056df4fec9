#pragma once
// A picture ready for drawing. Pixels are premultiplied by alpha when the
// texture is made; the GL texture is created on first bind, so the scene
// graph works without any GL context, and it can be made again after the GL
// context is lost. A texture made from a picture file (setSourceFile) lets go
// of its CPU pixels once they are uploaded and reads the file again when it
// needs them (a lost GL context, or someone asking for pixels(), after which
// they stay). Textures with no file (labels, pictures made in memory) keep
// their pixels. Render targets are textures without CPU pixels whose GL
// storage is allocated empty.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "stage/base/Geometry.h"
#include "stage/base/Ref.h"
#include "stage/render/AlphaCoverage.h"

namespace stage {

class Image;

class Texture2D : public Ref {
public:
    // Autoreleased; null only when the image is empty.
    static Texture2D* createWithImage(const Image& image);
    // A width × height texture with no CPU pixels (render targets); the GL
    // storage starts transparent.
    static Texture2D* createRenderTarget(int width, int height);

    Texture2D();
    ~Texture2D() override;

    bool initWithImage(const Image& image);
    // Takes straight (not premultiplied) RGBA8 pixels, top row first, and
    // premultiplies them. Replaces any earlier content.
    bool initWithRGBA(const uint8_t* rgba, int width, int height, bool alreadyPremultiplied = false);
    // Takes pixels already premultiplied (RGBA8, top row first) without
    // copying them, with where they can be seen when that is known (a
    // picture decoded by Image::premultiplyAlpha); without it the whole
    // texture counts as visible.
    bool initWithPremultiplied(std::vector<uint8_t>&& rgba, int width, int height,
                               const AlphaCoverage& coverage = AlphaCoverage());
    bool initRenderTarget(int width, int height);

    // Pixels that arrive later: a picture whose decode is still under way
    // has its size (from the file's header) at once, so a sprite can be laid
    // out with it, and everything that needs the pixels (drawing, pixels(),
    // isOpaque(), isMissing()) first waits for `wait` to give them: the
    // premultiplied pixels at that size, or, when the decode failed, the
    // stand-in's with `missing` set. Called once, on this thread.
    struct LatePixels {
        std::vector<uint8_t> rgba;
        AlphaCoverage coverage;  // as for initWithPremultiplied
        bool missing = false;
    };
    // `ready`, when given, says without waiting whether `wait` would return
    // at once, so the pixels can be uploaded ahead of the first draw.
    bool initWithLatePixels(int width, int height, std::function<LatePixels()> wait,
                            std::function<bool()> ready = nullptr);
    // True while the pixels of initWithLatePixels have not been waited for.
    bool isLate() const { return static_cast<bool>(late_); }
    // True when late pixels are there to take without waiting.
    bool latePixelsReady() const { return late_ && lateReady_ && lateReady_(); }
    int pixelsWide() const { return width_; }
    int pixelsHigh() const { return height_; }
    // In points, equal to the pixel size (there is no content-scale factor).
    Size getContentSize() const { return Size(static_cast<float>(width_), static_cast<float>(height_)); }
    bool hasPremultipliedAlpha() const { return true; }
    // True for the shared stand-in shown in place of a picture that could not be loaded.
    bool isMissing() const {
        settle();
        return missing_;
    }
    void setMissing(bool missing) { missing_ = missing; }
    bool isRenderTarget() const { return renderTarget_; }
    // True when every pixel has full alpha (never for render targets).
    bool isOpaque() const {
        settle();
        return opaque_;
    }
    // Where the pixels can be seen (unknown for textures with no picture file).
    const AlphaCoverage& coverage() const {
        settle();
        return coverage_;
    }

    // Premultiplied RGBA8, top row first; empty for render targets. Read
    // again from the source file when they were let go, and kept from then on.
    const std::vector<uint8_t>& pixels() const;
    // True while the CPU copy is held.
    bool holdsPixels() const { return !pixels_.empty(); }
    // The file the pixels came from (a full path); set after init, cleared by
    // every init. With one, the CPU copy is let go after upload.
    void setSourceFile(const std::string& path) { sourceFile_ = path; }
    const std::string& sourceFile() const { return sourceFile_; }
    // Bytes this texture costs (CPU copy plus GL copy).
    size_t memoryBytes() const;

    // Linear filtering (default) or nearest.
    void setAntiAlias(bool linear);
    bool antiAlias() const { return linear_; }

    // --- GL side; these need a current GL context. ---
    // The GL texture name, uploading the pixels on first use. This is the
    // name drawing binds, so it marks the texture drawn in this frame.
    unsigned glName();
    // Uploads now, ahead of any draw, without marking the texture drawn.
    void uploadAhead();
    bool isUploaded() const { return glName_ != 0; }
    // Deletes the GL texture (it is made again on next use).
    void releaseGLTexture();

    // The frame drawn textures are marked with; the director advances it
    // once a frame.
    static void advanceDrawFrame() { ++drawFrame_; }
    static unsigned long drawFrame() { return drawFrame_; }
    // The frame this texture was last bound for drawing; 0 when never.
    unsigned long lastDrawnFrame() const { return drawnFrame_; }
    // Lets go of the GL copy of every live texture that can come back from
    // its picture file (the file named, no CPU copy held or asked for, not a
    // render target), has been drawn, but not since frame `drawnBefore`,
    // and whose file is not in `keep`. Drawn again, such a texture reads its
    // file again and says so in the log. Returns the bytes let go.
    static size_t releaseUndrawnGLCopies(unsigned long drawnBefore, const std::function<bool(const std::string&)>& keep);

    // The GL context died and took every texture with it: forget all GL
    // names without deleting them, so each texture uploads again on next use.
    static void forgetAllGLNames();
    // Number of Texture2D objects alive.
    static size_t liveCount();

private:
    void upload();
    // Waits for late pixels, if any, and takes them.
    void settle() const {
        if (late_) takeLatePixels();
    }
    void takeLatePixels() const;
    // Opacity from the coverage when it is known, else from the pixels.
    void findOpacity() const;
    // Reads the source file into pixels_ (premultiplied); false, with a log
    // line, when it cannot be read or no longer has this texture's size.
    bool reloadPixels() const;
    static void premultiply(std::vector<uint8_t>& pixels);

    int width_ = 0;
    int height_ = 0;
    mutable bool missing_ = false;
    bool renderTarget_ = false;
    mutable bool opaque_ = false;
    mutable AlphaCoverage coverage_;
    mutable std::function<LatePixels()> late_;
    mutable std::function<bool()> lateReady_;
    mutable bool linear_ = true;
    mutable bool filterDirty_ = false;
    unsigned glName_ = 0;
    mutable std::string sourceFile_;
    mutable bool keepPixels_ = false;  // someone read the pixels: never let go again
    mutable std::vector<uint8_t> pixels_;
    unsigned long drawnFrame_ = 0;
    bool letGo_ = false;  // the GL copy was let go while not drawn: log its reload
    static unsigned long drawFrame_;
};


}  // namespace stage
