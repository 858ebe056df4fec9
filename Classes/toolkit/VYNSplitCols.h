#pragma once
// Slides alternate columns out upwards and downwards.

#include "stage/action/SplitCols.h"

class VYNSplitCols {
public:
    static stage::SplitCols* applySplitCols(float duration, int cols);
};
