/*
 * Passes the duration straight to the engine's vertical 3D flip action.
 */
#include "VYNFlipY3D.h"

stage::FlipY3D* VYNFlipY3D::applyFlipY3D(float duration) { return stage::FlipY3D::create(duration); }
