#pragma once
// Shuffles the tiles: each one slides to another tile's place (a seeded
// shuffle) over the duration.

#include <numeric>
#include <random>
#include <vector>
#include "stage/action/TiledGrid3DAction.h"

namespace stage {

class ShuffleTiles : public TiledGrid3DAction {
public:
    // Autoreleased.
    static ShuffleTiles* create(float duration, const Size& gridSize, unsigned seed);

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    unsigned seed_{};
    std::vector<int> order_;
};

}  // namespace stage
