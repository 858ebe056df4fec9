#pragma once
// The drawing board's paint: one window-sized RGBA render target over the
// background, and one brush sprite stamped into it again and again.
//
// Who calls it: Design builds it (build steps 5 and 6: the canvas above the
// background, then the brush at z -1, drawn only into the canvas, so the
// brush itself is never seen) and paints through it from its touch
// callbacks. A plain object owned by the board; its nodes are the board's
// children and live as long as the board.
//
// Painting makes no objects: a touch-down is one stamp, a touch move is one
// begin/end pass of the canvas with one stamp per design point from the
// previous point to the current one. Points are design points of the board.
//
// Blending: normal paint is (one, one minus source alpha), premultiplied;
// the eraser is (zero, one minus source alpha), which takes paint away
// where the brush is opaque and shows the background again.

#include <functional>
#include <string>

#include "stage/base/Geometry.h"
#include "stage/base/Types.h"

namespace stage {
class Node;
class RenderTexture;
}  // namespace stage

class VYNImage;

class PaintCanvas {
public:
    // Adds the canvas (window size cut to whole pixels, at the window
    // centre) and the brush ("Main_Brush_1.png", stretched, red, z -1, left
    // off the screen) to `board`.
    void build(stage::Node* board, const stage::Size& window, float stretchX, float stretchY);

    // One stamp at `point` (a touch-down).
    void dot(const stage::Point& point);
    // The stamps of one move from near `previous` to `current`: for i from
    // floor(d) down to 0 a stamp at current + (previous - current) × i / d,
    // d being the distance, `afterStamp` called after each one, leaving out
    // the stamps that cannot touch the board (so a move far off it costs no
    // more than one across it). Nothing when the points coincide or one is
    // not finite. Returns the number of stamps.
    int stroke(const stage::Point& current, const stage::Point& previous, const std::function<void()>& afterStamp);
    // Clears the paint to fully transparent.
    void clear();

    void applyColor(const stage::Color3B& color);
    // Only the brush's texture changes (its rectangle stays).
    void applyBrushPicture(const std::string& picture);
    // true: the brush erases; false: it paints.
    void applyEraser(bool erase);

    stage::RenderTexture* fetchCanvas() const { return canvas_; }
    VYNImage* fetchBrush() const { return brush_; }
    // Stamps drawn since the build.
    long fetchStampCount() const { return stamps_; }

private:
    void stampAt(const stage::Point& point);
    // Narrows [from, to] to the part of start + (alongX, alongY) × t where a
    // stamp can touch the board; false when no part can.
    bool clipToBoard(const stage::Point& start, double alongX, double alongY, double& from, double& to) const;

    stage::Size board_;
    stage::RenderTexture* canvas_ = nullptr;
    VYNImage* brush_ = nullptr;
    long stamps_ = 0;
};
