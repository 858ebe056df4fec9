#include "stage/scene/Sprite.h"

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

void Sprite::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    if (renderer && texture_) renderer->drawSprite(*this, nodeToWorld);
}

}  // namespace stage
