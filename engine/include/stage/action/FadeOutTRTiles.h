#pragma once
// Tiles shrink away starting at the top-right corner.

#include "stage/action/FadeOutTiles.h"

namespace stage {

class FadeOutTRTiles : public FadeOutTiles {
public:
    // Autoreleased.
    static FadeOutTRTiles* create(float duration, const Size& gridSize);

protected:
    float tileOrder(int x, int y) const override;
};

}  // namespace stage
