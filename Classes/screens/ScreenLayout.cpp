/*
 * Turns layout units into design points by multiplying with the window size, each axis on its own.
 */
#include "ScreenLayout.h"

#include "stage/core/Director.h"

ScreenLayout::ScreenLayout() : ScreenLayout(stage::Director::getInstance()->getWinSize()) {}

// A 320 × 480 window gives sx 0.417, sy 0.469 and scale 0.443, the mean of the two.
ScreenLayout::ScreenLayout(const stage::Size& window)
    : window_(window),
      sx_(window.width / 768),
      sy_(window.height / 1024),
      scale_((window.width / 768 + window.height / 1024) * 0.5f) {}

stage::Point ScreenLayout::point(float layoutX, float layoutY) const {
    return stage::Point(x(layoutX), y(layoutY));
}

float ScreenLayout::x(float layoutX) const { return layoutX * window_.width / 768; }

// 1 / 1024 written out, so a layout y maps exactly as the screens were drawn.
float ScreenLayout::y(float layoutY) const { return layoutY * window_.height * 0.0009765625f; }
