#include "stage/action/FadeOutTRTiles.h"

#include <algorithm>

namespace stage {

FadeOutTRTiles* FadeOutTRTiles::create(float duration, const Size& gridSize) {
    auto* a = new FadeOutTRTiles();
    a->initWithDuration(duration, gridSize);
    a->autorelease();
    return a;
}

// Along the diagonals from the top-right corner.
float FadeOutTRTiles::tileOrder(int x, int y) const { return 1.f - (x + y) / float(std::max(1, cols() + rows() - 2)); }

}  // namespace stage
