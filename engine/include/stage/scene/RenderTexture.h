#pragma once
// An off-screen picture that nodes are drawn into. Between begin() and end()
// every visit or draw goes into its texture instead of the screen, with the
// origin at its bottom left, so a node visited there sits as if its parent
// were at the origin. A point covers pixelsPerPoint × pixelsPerPoint of its
// pixels (1 unless made otherwise: a copy of the window as sharp as the
// screen shows it is made at the screen's pixels per point). Its own sprite
// (a child, centred on the render texture's position) shows the result in
// the scene, always at the size in points, with that sprite's blend function.
//
// Colour writes can be masked (e.g. alpha only, to cut a hole into an opaque
// copy of a room with a mask drawn with (ZERO, ONE_MINUS_SRC_ALPHA)).
//
// Without a renderer (GL-free tests) begin/end/clear do nothing and saving
// writes a blank picture of the right size, with a log line.

#include <future>
#include <string>

#include "stage/base/Types.h"
#include "stage/scene/Node.h"

namespace stage {

class Image;
class Sprite;
class Texture2D;

class RenderTexture : public Node {
public:
    // Autoreleased; width and height are in points. The pixels are width ×
    // pixelsPerPoint by height × pixelsPerPoint, cut to whole pixels. Null
    // (with a log line) for fewer than 1 × 1 pixels or more than 8192 a side.
    static RenderTexture* create(float width, float height, float pixelsPerPoint = 1.0f);

    RenderTexture();
    ~RenderTexture() override;
    bool initWithSize(float width, float height, float pixelsPerPoint = 1.0f);

    int pixelsWide() const { return width_; }
    int pixelsHigh() const { return height_; }
    // The size the sprite shows, in points.
    const Size& pointSize() const { return points_; }
    Sprite* getSprite() const { return sprite_; }
    Texture2D* getTexture() const { return texture_; }

    void begin();
    void beginWithClear(float r, float g, float b, float a);
    void end();
    // Between begin and end: draws the node (and its children) into the
    // texture with its own position, scale and turn, as if its parent sat
    // at the origin. Outside begin/end it begins and ends by itself.
    void visitNode(Node* node);
    // Clears to the colour (0..1 each); works inside or outside begin/end.
    void clear(float r, float g, float b, float a);
    bool isDrawing() const { return drawing_; }

    // Which channels drawing writes; applies at once inside begin/end and
    // from the next begin otherwise. end() puts all four back.
    void setColorMask(bool r, bool g, bool b, bool a);

    // The contents, top row first.
    bool newImage(Image& out);
    // Saves a PNG in the writable directory (a bare name) or at the given
    // path, written to a temporary name and renamed. Without alpha the file
    // is RGB.
    bool saveToFile(const std::string& fileName, bool withAlpha = true);
    // The same, with only the read-back on this thread: the picture is
    // encoded and written on a worker. The result is ready once the file is
    // complete under its name (true) or the save failed (false, logged).
    std::shared_future<bool> saveToFileInBackground(const std::string& fileName, bool withAlpha = true);

    void visit(Renderer* renderer, const AffineTransform& parentToWorld) override;

private:
    // The pixels to save; false, logged, when they cannot be read back.
    bool readBackForSave(const std::string& fileName, Image& img);
    bool ensureFramebuffer();
    void releaseFramebuffer();

    int width_ = 0, height_ = 0;
    Size points_;
    // Points to pixels while drawing into the texture; identity at 1 pixel a point.
    AffineTransform toPixels_ = AffineTransform::identity();
    Texture2D* texture_ = nullptr;
    Sprite* sprite_ = nullptr;
    unsigned fbo_ = 0;
    unsigned generation_ = 0;
    bool drawing_ = false;
    bool mask_[4] = {true, true, true, true};
    Renderer* activeRenderer_ = nullptr;
};

}  // namespace stage
