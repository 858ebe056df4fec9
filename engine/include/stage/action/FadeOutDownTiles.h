#pragma once
// Rows of tiles shrink away from the top downwards.

#include "stage/action/TiledGrid3DAction.h"

namespace stage {

class FadeOutDownTiles : public TiledGrid3DAction {
public:
    // Autoreleased.
    static FadeOutDownTiles* create(float duration, const Size& gridSize);

    void update(float t) override;

private:

};

}  // namespace stage
