#pragma once
// Waves run through the tiles in depth, each tile lifted flat.

#include "stage/action/TiledGrid3DAction.h"

namespace stage {

class WavesTiles3D : public TiledGrid3DAction {
public:
    // Autoreleased.
    static WavesTiles3D* create(float duration, const Size& gridSize, int waves, float amplitude);

    void update(float t) override;

private:
    int waves_{};
    float amplitude_{};
};

}  // namespace stage
