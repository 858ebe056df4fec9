/*
 * Creates the engine's column-splitting action from a duration and column count.
 */
#include "VYNSplitCols.h"

stage::SplitCols* VYNSplitCols::applySplitCols(float duration, int cols) {
    return stage::SplitCols::create(duration, cols);
}
