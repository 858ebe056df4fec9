#pragma once
// Fades the tile rows out downwards.
// The grid size is w × h cells (clamped by the engine to 1..120 each); the
// effect's last state stays shown when it ends.

#include "stage/action/FadeOutDownTiles.h"

class VYNFadeOutDownTiles {
public:
    static stage::FadeOutDownTiles* applyFadeOutDownTiles(float duration, int w, int h);
};
