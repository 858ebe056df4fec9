/*
 * Pulls a one-column grid apart into rows that slide horizontally in opposite directions, a full
 * window width by t = 1.
 */
#include "stage/action/SplitRows.h"

#include <algorithm>
#include <cmath>

namespace stage {

SplitRows* SplitRows::create(float duration, int count) {
    auto* a = new SplitRows();
    a->count_ = count;
    a->initWithDuration(duration, Size(1, static_cast<float>(std::max(1, count))));
    a->autorelease();
    return a;
}

void SplitRows::update(float t) {
    Size win = GridBase::windowSize();
    for (int y = 0; y < rows(); ++y) {
        TileQuad q = originalTile(0, y);
        // Even rows move towards larger x, odd ones towards smaller; at t = 0.5 in an 800-wide
        // window that is +400 and -400.
        float dx = (y % 2 == 0 ? 1.f : -1.f) * win.width * t;
        for (Vertex3* v : {&q.bl, &q.br, &q.tl, &q.tr}) v->x += dx;
        setTile(0, y, q);
    }
}

}  // namespace stage
