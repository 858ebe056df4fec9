#pragma once
// Rows of tiles shrink away from the bottom upwards.

#include "stage/action/FadeOutTiles.h"

namespace stage {

class FadeOutUpTiles : public FadeOutTiles {
public:
    // Autoreleased.
    static FadeOutUpTiles* create(float duration, const Size& gridSize);

protected:
    float tileOrder(int x, int y) const override;
};

}  // namespace stage
