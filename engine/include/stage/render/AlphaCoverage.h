#pragma once
// Where a picture can be seen, found once from its pixels: the rectangle
// that holds every pixel with alpha above 0 (outside it the picture is fully
// transparent) and a rectangle inside which every pixel has alpha 255. A
// sprite draws only over the first, and may draw the second with blending
// off. Rectangles are in pixels, top row first. A coverage that was never
// analysed is "unknown": the whole picture counts as visible and none of it
// as opaque.

#include <cstdint>

namespace stage {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelRect& o) const {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
};

class AlphaCoverage {
public:
    // Unknown coverage.
    AlphaCoverage() = default;

    // Analyses `width` × `height` RGBA8 pixels (straight or premultiplied:
    // only alpha is read). The opaque rectangle is the largest one found
    // over each row's longest run of alpha 255, which is exact for the
    // usual shapes (a solid body with soft or cut-out edges) and may be
    // smaller than the true largest rectangle for others.
    static AlphaCoverage analyse(const uint8_t* rgba, int width, int height);

    bool known() const { return known_; }
    // Alpha above 0 only inside; empty when every pixel is transparent.
    const PixelRect& visible() const { return visible_; }
    // Alpha 255 everywhere inside; may be empty.
    const PixelRect& opaque() const { return opaque_; }
    // True when every pixel has alpha 255.
    bool fullyOpaque() const { return known_ && opaque_.width == width_ && opaque_.height == height_; }

private:
    bool known_ = false;
    int width_ = 0, height_ = 0;
    PixelRect visible_;
    PixelRect opaque_;
};

}  // namespace stage
