#pragma once
// The drawing board's rainbow pen: a colour that runs once round the colour
// wheel in 6 × 255 = 1530 steps, one step per stamp painted with it.
//
// Who calls it: Design, once per stamp while the rainbow is chosen
// (Change_Color_Scheduler). It starts at pure red in phase 1 and keeps its
// place when another colour is chosen, so choosing it again goes on from
// there.
//
// Each phase holds two channels and moves the third by 1 per step:
//   phase 1  r = 255, g = 0    b up to 255
//   phase 2  g = 0, b = 255    r down to 0
//   phase 3  r = 0, b = 255    g up to 255
//   phase 4  g = 255, r = 0    b down to 0
//   phase 5  g = 255, b = 0    r up to 255
//   phase 6  b = 0, r = 255    g down to 0, then phase 1 again

#include "stage/base/Types.h"

class RainbowPen {
public:
    // One step along the wheel.
    void step();
    stage::Color3B fetchColor() const;
    // 1 to 6 (the board's Color_Phase).
    int fetchPhase() const { return phase_; }

private:
    int rgb_[3] = {255, 0, 0};
    int phase_ = 1;
};
