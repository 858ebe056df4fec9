#pragma once
// Slides alternate rows out to either side.

#include "stage/action/SplitRows.h"

class VYNSplitRows {
public:
    static stage::SplitRows* applySplitRows(float duration, int rows);
};
