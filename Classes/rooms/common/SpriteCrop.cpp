/*
 * Cuts a sprite's texture rectangle down to what a world rectangle needs and shifts the sprite so
 * the kept part stays put. texelsCovering only measures; its result can go straight to keepTexels,
 * which applies it and refuses the empty rectangle that stands for no overlap. Both count one unit
 * of content size as one texel of the current rectangle.
 */
#include "SpriteCrop.h"

#include <algorithm>
#include <cmath>

#include "stage/scene/Sprite.h"

using namespace stage;

Rect SpriteCrop::texelsCovering(const Sprite* sprite, const Rect& world, float margin) {
    const Size size = sprite->getContentSize();
    // A sprite scaled to nothing has no inverse transform, so the conversion to its own space
    // below would have no meaning.
    if (sprite->getScaleX() == 0.0f || sprite->getScaleY() == 0.0f || size.width <= 0 || size.height <= 0)
        return Rect();
    // The world rectangle in the sprite's own space (origin bottom left).
    const Point corners[4] = {
        sprite->convertToNodeSpace(Point(world.getMinX(), world.getMinY())),
        sprite->convertToNodeSpace(Point(world.getMaxX(), world.getMinY())),
        sprite->convertToNodeSpace(Point(world.getMinX(), world.getMaxY())),
        sprite->convertToNodeSpace(Point(world.getMaxX(), world.getMaxY())),
    };
    float lowX = corners[0].x, highX = corners[0].x, lowY = corners[0].y, highY = corners[0].y;
    for (const Point& c : corners) {
        lowX = std::min(lowX, c.x);
        highX = std::max(highX, c.x);
        lowY = std::min(lowY, c.y);
        highY = std::max(highY, c.y);
    }
    const float u0 = std::max(0.0f, std::floor(lowX - margin)), v0 = std::max(0.0f, std::floor(lowY - margin));
    const float u1 = std::min(size.width, std::ceil(highX + margin));
    const float v1 = std::min(size.height, std::ceil(highY + margin));
    if (u1 <= u0 || v1 <= v0) return Rect();
    const Rect& current = sprite->getTextureRect();
    // Texture rows count from the top while v0 and v1 count from the bottom, hence the flip: with
    // height 100, v from 20 to 50 becomes a rectangle starting 50 rows down and 30 high.
    return Rect(current.origin.x + u0, current.origin.y + (size.height - v1), u1 - u0, v1 - v0);
}

bool SpriteCrop::keepTexels(Sprite* sprite, const Rect& texels) {
    if (texels.size.width <= 0 || texels.size.height <= 0) return false;
    // dx and dy below are scaled but not turned, so the shift would point the wrong way on a
    // rotated sprite.
    if (sprite->getRotation() != 0.0f) return false;
    const Rect current = sprite->getTextureRect();
    const Size size = sprite->getContentSize();
    const Point anchor = sprite->getAnchorPoint();
    // Where the kept part's anchor lies in the sprite's space now (origin
    // bottom left), against where the whole picture's anchor lies.
    const float u0 = texels.origin.x - current.origin.x;
    const float v0 = size.height - (texels.origin.y - current.origin.y + texels.size.height);
    // Example: keeping the right half of a picture 100 wide with anchor 0.5 gives 50 + 25 - 50 =
    // 25, and at scale 2 the sprite moves 50 to the right.
    const float dx = u0 + anchor.x * texels.size.width - anchor.x * size.width;
    const float dy = v0 + anchor.y * texels.size.height - anchor.y * size.height;
    const Point at = sprite->getPosition();
    sprite->setTextureRect(texels);
    sprite->setPosition(at.x + dx * sprite->getScaleX(), at.y + dy * sprite->getScaleY());
    return true;
}
