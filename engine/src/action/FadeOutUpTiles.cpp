#include "stage/action/FadeOutUpTiles.h"

#include <algorithm>

namespace stage {

FadeOutUpTiles* FadeOutUpTiles::create(float duration, const Size& gridSize) {
    auto* a = new FadeOutUpTiles();
    a->initWithDuration(duration, gridSize);
    a->autorelease();
    return a;
}

// Row by row from the bottom.
float FadeOutUpTiles::tileOrder(int /*x*/, int y) const { return y / float(std::max(1, rows() - 1)); }

}  // namespace stage
