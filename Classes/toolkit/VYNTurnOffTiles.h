#pragma once
// Turns the tiles off one by one in a random order (drawn from the engine's
// random source, so a seeded run repeats).
// The grid size is w × h cells (clamped by the engine to 1..120 each); the
// effect's last state stays shown when it ends.

#include "stage/action/TurnOffTiles.h"

class VYNTurnOffTiles {
public:
    static stage::TurnOffTiles* applyTurnOffTiles(float duration, int w, int h);
};
