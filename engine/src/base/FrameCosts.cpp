/*
 * Defines the single static totals object that FrameCosts accumulates into.
 */
#include "stage/base/FrameCosts.h"

namespace stage {

FrameCosts::Totals FrameCosts::totals_;

}  // namespace stage
