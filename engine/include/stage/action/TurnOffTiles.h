#pragma once
// Turns the tiles off one by one in a seeded shuffled order until none is left.

#include <numeric>
#include <random>
#include <vector>
#include "stage/action/TiledGrid3DAction.h"

namespace stage {

class TurnOffTiles : public TiledGrid3DAction {
public:
    // Autoreleased.
    static TurnOffTiles* create(float duration, const Size& gridSize, unsigned seed);

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    unsigned seed_{};
    std::vector<int> order_;
};

}  // namespace stage
