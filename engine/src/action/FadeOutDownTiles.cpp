#include "stage/action/FadeOutDownTiles.h"

#include <algorithm>

namespace stage {

FadeOutDownTiles* FadeOutDownTiles::create(float duration, const Size& gridSize) {
    auto* a = new FadeOutDownTiles();
    a->initWithDuration(duration, gridSize);
    a->autorelease();
    return a;
}

// Row by row from the top.
float FadeOutDownTiles::tileOrder(int /*x*/, int y) const { return 1.f - y / float(std::max(1, rows() - 1)); }

}  // namespace stage
