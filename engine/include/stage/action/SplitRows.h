#pragma once
// Splits the picture into rows that slide out left and right alternately.

#include "stage/action/TiledGrid3DAction.h"

namespace stage {

class SplitRows : public TiledGrid3DAction {
public:
    // Autoreleased.
    static SplitRows* create(float duration, int count);

    void update(float t) override;

private:
    int count_{};
};

}  // namespace stage
