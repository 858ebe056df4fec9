/*
 * Creates image menu items and swaps or tints their pictures. The shorter imageAdd forms fill in
 * the arguments they lack and end in the five-argument one, the only place where an item is
 * allocated, initialised and autoreleased.
 */
#include "VYNButtonImage.h"

#include "stage/base/Types.h"
#include "stage/scene/Sprite.h"

VYNButtonImage* VYNButtonImage::imageAdd(const std::string& normalFile, const std::string& selectedFile,
                                         stage::Ref* target, stage::MenuSelector selector) {
    return imageAdd(normalFile, selectedFile, std::string(), target, selector);
}

VYNButtonImage* VYNButtonImage::imageAdd(const std::string& normalFile, const std::string& selectedFile) {
    // A bare nullptr gives the template overload no class to deduce, so this call picks the plain
    // MenuSelector one.
    return imageAdd(normalFile, selectedFile, std::string(), nullptr, nullptr);
}

VYNButtonImage* VYNButtonImage::imageAdd(const std::string& normalFile, const std::string& selectedFile,
                                         const std::string& disabledFile) {
    return imageAdd(normalFile, selectedFile, disabledFile, nullptr, nullptr);
}

VYNButtonImage* VYNButtonImage::imageAdd(const std::string& normalFile, const std::string& selectedFile,
                                         const std::string& disabledFile, stage::Ref* target,
                                         stage::MenuSelector selector) {
    // Allocated as this class, not through the engine's factory, so the toolkit's own methods work
    // on the result.
    VYNButtonImage* item = new VYNButtonImage();
    item->initWithFiles(normalFile, selectedFile, disabledFile, target, selector);
    item->autorelease();
    return item;
}

void VYNButtonImage::changeNormalImage(const std::string& fileName) { setNormalImage(stage::Sprite::create(fileName)); }

void VYNButtonImage::changeSelectedImage(const std::string& fileName) {
    setSelectedImage(stage::Sprite::create(fileName));
}

void VYNButtonImage::applyColor(float r, float g, float b) {
    // Channels wrap instead of clamping: 255 stays 255, but 256 gives 0.
    setColor(stage::Color3B(lowByte(r), lowByte(g), lowByte(b)));
}
