#pragma once
// Fades the tiles out towards the bottom left.
// The grid size is w × h cells (clamped by the engine to 1..120 each); the
// effect's last state stays shown when it ends.

#include "stage/action/FadeOutBLTiles.h"

class VYNFadeOutBLTiles {
public:
    static stage::FadeOutBLTiles* applyFadeOutBLTiles(float duration, int w, int h);
};
