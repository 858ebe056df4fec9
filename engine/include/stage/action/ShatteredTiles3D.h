#pragma once
// Shatters the picture once: every tile corner jumps by up to `range` points
// (and in depth when shatterZ) and stays there.

#include <random>
#include "stage/action/TiledGrid3DAction.h"

namespace stage {

class ShatteredTiles3D : public TiledGrid3DAction {
public:
    // Autoreleased.
    static ShatteredTiles3D* create(float duration, const Size& gridSize, int range, bool shatterZ);

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    int range_{};
    bool shatterZ_{};
    std::mt19937 rng_{12345};
    bool done_ = false;
};

}  // namespace stage
