#pragma once
// Rows of tiles shrink away from the top downwards.

#include "stage/action/FadeOutTiles.h"

namespace stage {

class FadeOutDownTiles : public FadeOutTiles {
public:
    // Autoreleased.
    static FadeOutDownTiles* create(float duration, const Size& gridSize);

protected:
    float tileOrder(int x, int y) const override;
};

}  // namespace stage
