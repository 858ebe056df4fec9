/*
 * Covers the incoming scene with tiles of the outgoing one and drops them one by one in a shuffled
 * order, built on the first draw and kept.
 */
#include "stage/scene/TransitionTurnOffTiles.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace stage {

TransitionTurnOffTiles* TransitionTurnOffTiles::create(float duration, Scene* scene) {
    auto* t = new TransitionTurnOffTiles();
    if (!t->initWithDuration(duration, scene)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

void TransitionTurnOffTiles::drawTransition(Renderer* renderer, float t) {
    const int cols = 12, rows = 16;
    if (order_.empty()) {
        order_.resize(cols * rows);
        for (int i = 0; i < cols * rows; ++i) order_[i] = i;
        // A fixed shuffle, so the same transition looks the same every time.
        std::mt19937 rng(static_cast<uint32_t>(cols * 131 + rows));
        std::shuffle(order_.begin(), order_.end(), rng);
    }
    drawSceneDirect(renderer, In, AffineTransform::identity());
    int off = static_cast<int>(t * cols * rows);
    drawTiles(renderer, Out, cols, rows, [&](int c, int r, float& scale, Point&, uint8_t&) {
        // Each tile's entry is its rank from 0 to 191. At t = 0.5, off is 96 and half the tiles
        // are gone; at t = 1 all are.
        if (order_[r * cols + c] < off) scale = 0.f;
    });
}

}  // namespace stage
