#pragma once
// A lens over the node at a centre (design points) with the given radius.
// The grid size is w × h cells (clamped by the engine to 1..120 each); the
// effect's last state stays shown when it ends.

#include "stage/action/Lens3D.h"

class VYNLens3D {
public:
    static stage::Lens3D* applyLens3D(float duration, int w, int h, float x, float y, float radius);
};
