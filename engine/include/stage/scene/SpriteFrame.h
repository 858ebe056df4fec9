#pragma once
// A named piece of a texture: the texture (retained) and a rectangle in
// texture pixels (origin top left).

#include <string>

#include "stage/base/Geometry.h"
#include "stage/base/Ref.h"

namespace stage {

class Texture2D;

class SpriteFrame : public Ref {
public:
    // Autoreleased.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    // The whole picture of a file, loaded through the texture cache.
    static SpriteFrame* create(const std::string& fileName);
    static SpriteFrame* create(const std::string& fileName, const Rect& rect);

    ~SpriteFrame() override;

    Texture2D* getTexture() const { return texture_; }
    const Rect& getRect() const { return rect_; }
    const std::string& getFileName() const { return fileName_; }

private:
    SpriteFrame() = default;
    Texture2D* texture_ = nullptr;
    Rect rect_;
    std::string fileName_;
};

}  // namespace stage
