/*
 * Shrinks each tile toward its own centre, at a time set by its tileOrder value.
 */
#include "stage/action/FadeOutTiles.h"

#include <algorithm>

namespace stage {

void FadeOutTiles::update(float t) {
    for (int y = 0; y < rows(); ++y)
        for (int x = 0; x < cols(); ++x) {
            // The scale falls from 1 to 0 as 2t goes from order to order + 1; order 0.5 shrinks
            // between t 0.25 and 0.75.
            float s = std::min(1.f, std::max(0.f, 1.f - (2.f * t - tileOrder(x, y))));
            TileQuad q = originalTile(x, y);
            float mx = (q.bl.x + q.tr.x) / 2, my = (q.bl.y + q.tr.y) / 2;
            for (Vertex3* v : {&q.bl, &q.br, &q.tl, &q.tr}) {
                v->x = mx + (v->x - mx) * s;
                v->y = my + (v->y - my) * s;
            }
            setTile(x, y, q);
        }
}

}  // namespace stage
