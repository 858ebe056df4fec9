#pragma once
// Shakes every tile's corners by up to `range` points each frame (and in depth
// when shakeZ).

#include <random>
#include "stage/action/TiledGrid3DAction.h"

namespace stage {

class ShakyTiles3D : public TiledGrid3DAction {
public:
    // Autoreleased.
    static ShakyTiles3D* create(float duration, const Size& gridSize, int range, bool shakeZ);

    void update(float t) override;

private:
    int range_{};
    bool shakeZ_{};
    std::mt19937 rng_{12345};
};

}  // namespace stage
