#pragma once
// Splits the picture into columns that slide out up and down alternately.

#include "stage/action/TiledGrid3DAction.h"

namespace stage {

class SplitCols : public TiledGrid3DAction {
public:
    // Autoreleased.
    static SplitCols* create(float duration, int count);

    void update(float t) override;

private:
    int count_{};
};

}  // namespace stage
