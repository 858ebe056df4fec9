#pragma once
// The screens are drawn in a 768 × 1024 layout space; the window every scene
// sees is W × H design points (320 × 480). This maps layout units to design
// points and gives the three scale factors the screens use:
//   sx = W / 768 and sy = H / 1024 stretch full-screen art,
//   scale = (sx + sy) / 2 is the one uniform scale of ordinary sprites.

#include "stage/base/Geometry.h"

class ScreenLayout {
public:
    // From the director's window size.
    ScreenLayout();
    explicit ScreenLayout(const stage::Size& window);

    // Layout point (x, y) in design points.
    stage::Point point(float x, float y) const;
    float x(float layoutX) const;
    float y(float layoutY) const;

    const stage::Size& window() const { return window_; }
    float sx() const { return sx_; }
    float sy() const { return sy_; }
    float scale() const { return scale_; }

private:
    stage::Size window_;
    float sx_;
    float sy_;
    float scale_;
};
