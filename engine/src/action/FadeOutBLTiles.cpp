#include "stage/action/FadeOutBLTiles.h"

#include <algorithm>
#include <cmath>

namespace stage {

namespace {
const float kPi = 3.14159265f;
}  // namespace

FadeOutBLTiles* FadeOutBLTiles::create(float duration, const Size& gridSize) {
    auto* a = new FadeOutBLTiles();

    a->initWithDuration(duration, gridSize);
    a->autorelease();
    return a;
}

void FadeOutBLTiles::update(float t) {
    // p = 0 shrinks first, p = 1 last; a tile shrinks about its middle.
    for (int y = 0; y < rows(); ++y)
        for (int x = 0; x < cols(); ++x) {
            float p = (x + y) / float(std::max(1, cols() + rows() - 2));
            float s = std::min(1.f, std::max(0.f, 1.f - (2.f * t - p)));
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
