/*
 * Rectangle unions and 2D affine transforms, computed as new values without changing the operands.
 */
#include "stage/base/Geometry.h"

#include <algorithm>

namespace stage {

// An empty rectangle gets no special case: its corner still stretches the result.
Rect Rect::unionWithRect(const Rect& r) const {
    float minX = std::min(getMinX(), r.getMinX());
    float minY = std::min(getMinY(), r.getMinY());
    float maxX = std::max(getMaxX(), r.getMaxX());
    float maxY = std::max(getMaxY(), r.getMaxY());
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// Rotation or shear can make any corner the outermost, so the result is the upright box around all
// four transformed corners.
Rect AffineTransform::applyToRect(const Rect& r) const {
    Point p[4] = {apply(Point(r.getMinX(), r.getMinY())), apply(Point(r.getMaxX(), r.getMinY())),
                  apply(Point(r.getMinX(), r.getMaxY())), apply(Point(r.getMaxX(), r.getMaxY()))};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, p[i].x);
        maxX = std::max(maxX, p[i].x);
        minY = std::min(minY, p[i].y);
        maxY = std::max(maxY, p[i].y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// The result applies t1 first, then t2: t1's translation goes through t2's matrix before t2's own
// is added.
AffineTransform AffineTransform::concat(const AffineTransform& t1, const AffineTransform& t2) {
    return make(t1.a * t2.a + t1.b * t2.c, t1.a * t2.b + t1.b * t2.d, t1.c * t2.a + t1.d * t2.c,
                t1.c * t2.b + t1.d * t2.d, t1.tx * t2.a + t1.ty * t2.c + t2.tx,
                t1.tx * t2.b + t1.ty * t2.d + t2.ty);
}

// The offset is in the transform's own space: with a = 2, c = 0 and tx = 3, moving x by 5 gives tx
// = 13.
AffineTransform AffineTransform::translated(float x, float y) const {
    return make(a, b, c, d, tx + a * x + c * y, ty + b * x + d * y);
}

AffineTransform AffineTransform::inverted() const {
    float det = a * d - b * c;
    // A transform that flattens the plane has no inverse; identity is returned instead.
    if (det == 0.f) return identity();
    float inv = 1.f / det;
    return make(inv * d, -inv * b, -inv * c, inv * a, inv * (c * ty - d * tx), inv * (b * tx - a * ty));
}

}  // namespace stage
