#pragma once
// A sprite with the toolkit's operations. Scenes make their pictures with
// the imageAdd factories and keep them as VYNImage pointers; every factory
// returns a real VYNImage, released at the end of the frame unless a parent
// or a running action holds it.

#include <string>

#include "VYNNodeOperations.h"
#include "stage/scene/Sprite.h"

namespace stage {
class SpriteFrame;
}  // namespace stage

class VYNImage : public VYNNodeOperations<stage::Sprite> {
public:
    // The picture at (x, y) design points, added to the parent at z-order 0
    // with no tag. No scale is applied. A picture that cannot be loaded shows
    // the texture cache's missing-picture stand-in.
    static VYNImage* imageAdd(stage::Node* parent, const std::string& fileName, float x, float y);
    // The same without setting a position.
    static VYNImage* imageAdd(stage::Node* parent, const std::string& fileName);
    // Not added anywhere.
    static VYNImage* imageAdd(const std::string& fileName);
    // Null for a null frame.
    static VYNImage* imageAddWithSpriteFrame(stage::SpriteFrame* frame);
    // Looks the frame up in the sprite-frame cache; a missing frame reports
    // the failed check "Invalid spriteFrameName: <name>" and gives null.
    static VYNImage* imageAddWithSpriteFrameName(const std::string& frameName);

    // Makes the picture (through the texture cache) the sprite's texture.
    // Only the texture changes: the texture rectangle stays, so a larger
    // picture shows only the part that fits it and a smaller one is
    // stretched over it.
    void imageChange(const std::string& fileName);

    // true hides the sprite.
    void applyHidden(bool hidden) { setVisible(!hidden); }
    // true when the sprite is not visible.
    bool fetchHidden() const { return !isVisible(); }
    // Opacity 0..255; the whole part's low 8 bits are used (300 gives 44).
    void applyAlpha(float opacity) { setOpacity(lowByte(opacity)); }
    float fetchAlpha() const { return static_cast<float>(getOpacity()); }
    // Tint; each value taken as 8 bits.
    void applyColor(int r, int g, int b);
    void applyFlipX(bool flip) { setFlipX(flip); }
    void applyFlipY(bool flip) { setFlipY(flip); }
};
