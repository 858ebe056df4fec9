#pragma once
// A ready-made vertical progress bar: a one-state VYNProgressTimerMulti
// drawn as a bar that grows from one end, turned upright and drawn at the
// layout scale.

#include <string>

#include "stage/base/Geometry.h"

class VYNProgressTimerMulti;

class VYNProgressBar {
public:
    // A new timer owned by the caller (release it when done) and added to no
    // parent: the picture as its only state for [low, high], a bar that
    // grows along the picture's width from its far end (rate (1, 0),
    // midpoint (1, 1)), turned by 90 degrees, at `percentage`, scaled to the
    // layout scale, at `position` (design points).
    static VYNProgressTimerMulti* addProgressBar(const std::string& picture, float low, float high,
                                                 float percentage, const stage::Point& position);
};
