#pragma once
// Rows of tiles shrink away from the bottom upwards.

#include "stage/action/TiledGrid3DAction.h"

namespace stage {

class FadeOutUpTiles : public TiledGrid3DAction {
public:
    // Autoreleased.
    static FadeOutUpTiles* create(float duration, const Size& gridSize);

    void update(float t) override;

private:

};

}  // namespace stage
