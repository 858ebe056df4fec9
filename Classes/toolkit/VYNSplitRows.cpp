/*
 * Creates the engine's row-splitting action from a duration and row count.
 */
#include "VYNSplitRows.h"

stage::SplitRows* VYNSplitRows::applySplitRows(float duration, int rows) {
    return stage::SplitRows::create(duration, rows);
}
