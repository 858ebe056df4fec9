#pragma once
// Tiles shrink away starting at the top-right corner.

#include "stage/action/TiledGrid3DAction.h"

namespace stage {

class FadeOutTRTiles : public TiledGrid3DAction {
public:
    // Autoreleased.
    static FadeOutTRTiles* create(float duration, const Size& gridSize);

    void update(float t) override;

private:

};

}  // namespace stage
