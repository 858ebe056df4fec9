/*
 * Passes the duration straight to the engine's horizontal 3D flip action.
 */
#include "VYNFlipX3D.h"

stage::FlipX3D* VYNFlipX3D::applyFlipX3D(float duration) { return stage::FlipX3D::create(duration); }
