/*
 * Shared colours and blend modes: premultiplied sources are added as they are (ONE), the others
 * are first scaled by SRC_ALPHA.
 */
#include "stage/base/Types.h"

namespace stage {

const Color3B Color3B::WHITE(255, 255, 255);
const Color3B Color3B::BLACK(0, 0, 0);

const BlendFunc BlendFunc::ALPHA_PREMULTIPLIED = {blend::ONE, blend::ONE_MINUS_SRC_ALPHA};
const BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED = {blend::SRC_ALPHA, blend::ONE_MINUS_SRC_ALPHA};
const BlendFunc BlendFunc::ADDITIVE = {blend::SRC_ALPHA, blend::ONE};
const BlendFunc BlendFunc::DISABLE = {blend::ONE, blend::ZERO};

}  // namespace stage
