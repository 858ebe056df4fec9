#pragma once
// A picture on screen: a texture (retained) and the rectangle of it that is
// shown, in texture pixels with the origin at the top left. The content size
// is the rectangle's size. Swapping only the texture (`setTexture`) keeps the
// rectangle, so a replacement picture shows whole only if it has the old
// size. Textures are premultiplied, so the default blend function is
// (ONE, ONE_MINUS_SRC_ALPHA).

#include <string>

#include "stage/base/Types.h"
#include "stage/scene/Node.h"

namespace stage {

class SpriteFrame;
class Texture2D;

class Sprite : public Node {
public:
    // Autoreleased. A picture that cannot be loaded gives a sprite showing
    // the texture cache's missing-picture stand-in (never null).
    static Sprite* create(const std::string& fileName);
    static Sprite* create(const std::string& fileName, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    // Null when the frame is null.
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // Null (and a log line) when the cache has no such frame.
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    // A sprite without a texture (draws nothing).
    static Sprite* create();

    Sprite();
    ~Sprite() override;
    bool init() override;
    bool initWithTexture(Texture2D* texture);
    bool initWithTexture(Texture2D* texture, const Rect& rect);
    bool initWithFile(const std::string& fileName);
    bool initWithSpriteFrame(SpriteFrame* frame);

    // Replaces only the texture; the texture rectangle stays.
    virtual void setTexture(Texture2D* texture);
    // The same with a picture loaded through the texture cache; remembers the
    // file name.
    void setTextureWithFile(const std::string& fileName);
    Texture2D* getTexture() const { return texture_; }
    // Sets the shown rectangle and the content size to its size.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return rect_; }

    // Shows the frame: its texture and rectangle.
    void setDisplayFrame(SpriteFrame* frame);
    bool isFrameDisplayed(SpriteFrame* frame) const;

    void setFlipX(bool flip) { flipX_ = flip; }
    void setFlipY(bool flip) { flipY_ = flip; }
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }

    const BlendFunc& getBlendFunc() const { return blendFunc_; }
    void setBlendFunc(const BlendFunc& blend) { blendFunc_ = blend; }

    // The bare file name the current texture was loaded from ("" when the
    // texture did not come from a file); used to find sprites by picture.
    const std::string& getFileName() const { return fileName_; }
    void setFileName(const std::string& name) { fileName_ = name; }

    // The four corners in the sprite's own space, in the order bottom-left,
    // bottom-right, top-left, top-right (the content rectangle).
    void getQuadCorners(Point out[4]) const;

    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;

private:
    Texture2D* texture_ = nullptr;
    Rect rect_;
    bool flipX_ = false;
    bool flipY_ = false;
    BlendFunc blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
    std::string fileName_;
};

}  // namespace stage
