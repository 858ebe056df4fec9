/*
 * Passes the duration straight to the engine's fade-out action.
 */
#include "VYNFadeOut.h"

stage::FadeOut* VYNFadeOut::applyFadeOut(float duration) { return stage::FadeOut::create(duration); }
