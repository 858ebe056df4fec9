/*
 * Makes autoreleased frames that pair a retained texture with the rectangle of it to show. The
 * forms taking a file get the texture from the TextureCache and also record the file name.
 */
#include "stage/scene/SpriteFrame.h"

#include "stage/render/Texture2D.h"
#include "stage/render/TextureCache.h"

namespace stage {

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    SpriteFrame* frame = new SpriteFrame();
    assignRetained(frame->texture_, texture);
    frame->rect_ = rect;
    frame->autorelease();
    return frame;
}

SpriteFrame* SpriteFrame::create(const std::string& fileName) {
    Texture2D* texture = TextureCache::getInstance()->addImage(fileName);
    // A null texture gives an empty rectangle, and the frame is still returned.
    SpriteFrame* frame = createWithTexture(texture, Rect(Point(), texture ? texture->getContentSize() : Size()));
    frame->fileName_ = fileName;
    return frame;
}

SpriteFrame* SpriteFrame::create(const std::string& fileName, const Rect& rect) {
    SpriteFrame* frame = createWithTexture(TextureCache::getInstance()->addImage(fileName), rect);
    frame->fileName_ = fileName;
    return frame;
}

SpriteFrame::~SpriteFrame() { safeRelease(texture_); }

}  // namespace stage
