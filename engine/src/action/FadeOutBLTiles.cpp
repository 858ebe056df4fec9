#include "stage/action/FadeOutBLTiles.h"

#include <algorithm>

namespace stage {

FadeOutBLTiles* FadeOutBLTiles::create(float duration, const Size& gridSize) {
    auto* a = new FadeOutBLTiles();
    a->initWithDuration(duration, gridSize);
    a->autorelease();
    return a;
}

// Along the diagonals from the bottom-left corner.
float FadeOutBLTiles::tileOrder(int x, int y) const { return (x + y) / float(std::max(1, cols() + rows() - 2)); }

}  // namespace stage
