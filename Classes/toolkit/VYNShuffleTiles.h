#pragma once
// Slides every tile to another tile's place, in an order drawn from the seed.
// The grid size is w × h cells (clamped by the engine to 1..120 each); the
// effect's last state stays shown when it ends.

#include "stage/action/ShuffleTiles.h"

class VYNShuffleTiles {
public:
    static stage::ShuffleTiles* applyShuffleTiles(float duration, int w, int h, int seed);
};
