#pragma once
// Tiles jump towards and away from the viewer, neighbours in opposite phase.

#include "stage/action/TiledGrid3DAction.h"

namespace stage {

class JumpTiles3D : public TiledGrid3DAction {
public:
    // Autoreleased.
    static JumpTiles3D* create(float duration, const Size& gridSize, int jumps, float amplitude);

    void update(float t) override;

private:
    int jumps_{};
    float amplitude_{};
};

}  // namespace stage
