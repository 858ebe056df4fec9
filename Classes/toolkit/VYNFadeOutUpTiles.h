#pragma once
// Fades the tile rows out upwards.
// The grid size is w × h cells (clamped by the engine to 1..120 each); the
// effect's last state stays shown when it ends.

#include "stage/action/FadeOutUpTiles.h"

class VYNFadeOutUpTiles {
public:
    static stage::FadeOutUpTiles* applyFadeOutUpTiles(float duration, int w, int h);
};
