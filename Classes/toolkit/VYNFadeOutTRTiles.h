#pragma once
// Fades the tiles out towards the top right.
// The grid size is w × h cells (clamped by the engine to 1..120 each); the
// effect's last state stays shown when it ends.

#include "stage/action/FadeOutTRTiles.h"

class VYNFadeOutTRTiles {
public:
    static stage::FadeOutTRTiles* applyFadeOutTRTiles(float duration, int w, int h);
};
