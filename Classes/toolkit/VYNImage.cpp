/*
 * Creates sprites from a picture file, a sprite frame or a cached frame name, and changes their
 * picture or tint. The file-based imageAdd forms chain from position to parent to plain creation,
 * so an image is created and autoreleased before it is attached.
 */
#include "VYNImage.h"

#include <cstdio>

#include "stage/base/Check.h"
#include "stage/base/Log.h"
#include "stage/base/Types.h"
#include "stage/scene/SpriteFrame.h"
#include "stage/scene/SpriteFrameCache.h"

namespace {
const char* const kTag = "VYNImage";
}  // namespace

VYNImage* VYNImage::imageAdd(stage::Node* parent, const std::string& fileName, float x, float y) {
    VYNImage* image = imageAdd(parent, fileName);
    // The image can be used without a null test, because the file-based forms return an object
    // even when the parent is null.
    image->setPosition(x, y);
    return image;
}

VYNImage* VYNImage::imageAdd(stage::Node* parent, const std::string& fileName) {
    VYNImage* image = imageAdd(fileName);
    STAGE_CHECK(parent != nullptr, "imageAdd needs a parent");
    if (parent) {
        parent->addChild(image);
    } else {
        // The unattached image is still returned; with no parent holding it, the caller must
        // retain it to keep it beyond the autorelease.
        STAGE_LOGW(kTag, "%s was not added anywhere: no parent", fileName.c_str());
    }
    return image;
}

VYNImage* VYNImage::imageAdd(const std::string& fileName) {
    VYNImage* image = new VYNImage();
    image->initWithFile(fileName);
    image->autorelease();
    return image;
}

VYNImage* VYNImage::imageAddWithSpriteFrame(stage::SpriteFrame* frame) {
    // Unlike the file-based forms, the frame-based ones can return null, so callers must test the
    // result.
    if (!frame) return nullptr;
    VYNImage* image = new VYNImage();
    image->initWithSpriteFrame(frame);
    image->autorelease();
    return image;
}

VYNImage* VYNImage::imageAddWithSpriteFrameName(const std::string& frameName) {
    stage::SpriteFrame* frame = stage::SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
    if (!frame) {
        char message[256];
        // snprintf cuts a long name to fit the buffer and still ends it with a zero.
        std::snprintf(message, sizeof message, "Invalid spriteFrameName: %s", frameName.c_str());
        STAGE_CHECK(false, message);
        return nullptr;
    }
    return imageAddWithSpriteFrame(frame);
}

void VYNImage::imageChange(const std::string& fileName) { setTextureWithFile(fileName); }

void VYNImage::applyColor(int r, int g, int b) {
    // The casts keep the low 8 bits: 300 becomes 44 and -1 becomes 255.
    setColor(stage::Color3B(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)));
}
