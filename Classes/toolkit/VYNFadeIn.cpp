/*
 * Passes the duration straight to the engine's fade-in action.
 */
#include "VYNFadeIn.h"

stage::FadeIn* VYNFadeIn::applyFadeIn(float duration) { return stage::FadeIn::create(duration); }
