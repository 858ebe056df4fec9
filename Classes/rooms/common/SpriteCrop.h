#pragma once
// Draws only part of a sprite's picture while keeping that part exactly where
// it was on screen: the sprite's texture rectangle is cut down to whole
// texels and its position moved to make up for the smaller content box.
// Rooms use it to skip the parts of a picture that can never show (covered
// by an opaque picture in front, or outside a hole), which saves fill and
// changes no drawn pixel.
//
// Texel rectangles are in the sprite's texture space, origin top left, as
// Sprite::setTextureRect takes them.

#include "stage/base/Geometry.h"

namespace stage {
class Sprite;
}  // namespace stage

class SpriteCrop {
public:
    // The texels of the sprite's current texture rectangle that cover the
    // world-space rectangle, widened by `margin` texels on every side (for
    // the texture filter's reach) and cut to the current rectangle, in whole
    // texels. Empty when they do not meet or the sprite is scaled to nothing.
    static stage::Rect texelsCovering(const stage::Sprite* sprite, const stage::Rect& world, float margin);
    // Cuts the sprite down to `texels` (inside its current rectangle), keeping
    // every texel where it was drawn. Does nothing and returns false for an
    // empty rectangle or a turned sprite.
    static bool keepTexels(stage::Sprite* sprite, const stage::Rect& texels);
};
