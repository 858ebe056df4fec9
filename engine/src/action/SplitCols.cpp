/*
 * Pulls a one-row grid apart into columns that slide vertically in opposite directions, a full
 * window height by t = 1.
 */
#include "stage/action/SplitCols.h"

#include <algorithm>
#include <cmath>

namespace stage {

SplitCols* SplitCols::create(float duration, int count) {
    auto* a = new SplitCols();
    a->count_ = count;
    a->initWithDuration(duration, Size(static_cast<float>(std::max(1, count)), 1));
    a->autorelease();
    return a;
}

void SplitCols::update(float t) {
    Size win = GridBase::windowSize();
    for (int x = 0; x < cols(); ++x) {
        TileQuad q = originalTile(x, 0);
        // Even columns move towards larger y, odd ones towards smaller; at t = 0.25 in a 600-high
        // window that is +150 and -150.
        float dy = (x % 2 == 0 ? 1.f : -1.f) * win.height * t;
        for (Vertex3* v : {&q.bl, &q.br, &q.tl, &q.tr}) v->y += dy;
        setTile(x, 0, q);
    }
}

}  // namespace stage
