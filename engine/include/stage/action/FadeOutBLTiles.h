#pragma once
// Tiles shrink away starting at the bottom-left corner.

#include "stage/action/FadeOutTiles.h"

namespace stage {

class FadeOutBLTiles : public FadeOutTiles {
public:
    // Autoreleased.
    static FadeOutBLTiles* create(float duration, const Size& gridSize);

protected:
    float tileOrder(int x, int y) const override;
};

}  // namespace stage
