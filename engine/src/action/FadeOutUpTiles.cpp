#include "stage/action/FadeOutUpTiles.h"

#include <algorithm>
#include <cmath>

namespace stage {

namespace {
const float kPi = 3.14159265f;
}  // namespace

FadeOutUpTiles* FadeOutUpTiles::create(float duration, const Size& gridSize) {
    auto* a = new FadeOutUpTiles();

    a->initWithDuration(duration, gridSize);
    a->autorelease();
    return a;
}

void FadeOutUpTiles::update(float t) {
    // p = 0 shrinks first, p = 1 last; a tile shrinks about its middle.
    for (int y = 0; y < rows(); ++y)
        for (int x = 0; x < cols(); ++x) {
            float p = y / float(std::max(1, rows() - 1));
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
