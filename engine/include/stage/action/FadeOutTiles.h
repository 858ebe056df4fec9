#pragma once
// Tiles shrink away one after another, each about its own middle. A derived
// kind says in which order: tileOrder(x, y) is 0 for the tiles that shrink
// first and 1 for the last ones. Over the action's first half the first
// tiles go; the last ones start at the half and are gone at the end.

#include "stage/action/TiledGrid3DAction.h"

namespace stage {

class FadeOutTiles : public TiledGrid3DAction {
public:
    void update(float t) override;

protected:
    // 0..1: when the tile at column x, row y shrinks, relative to the others.
    virtual float tileOrder(int x, int y) const = 0;
};

}  // namespace stage
