#pragma once
// Twirls the grid about a centre (design points).
// The grid size is w × h cells (clamped by the engine to 1..120 each); the
// effect's last state stays shown when it ends.

#include "stage/action/Twirl.h"

class VYNTwirl {
public:
    static stage::Twirl* applyTwirl(float duration, int w, int h, float x, float y, int twirls, float amplitude);
};
