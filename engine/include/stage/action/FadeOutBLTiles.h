#pragma once
// Tiles shrink away starting at the bottom-left corner.

#include "stage/action/TiledGrid3DAction.h"

namespace stage {

class FadeOutBLTiles : public TiledGrid3DAction {
public:
    // Autoreleased.
    static FadeOutBLTiles* create(float duration, const Size& gridSize);

    void update(float t) override;

private:

};

}  // namespace stage
