/*
 * Returns the engine's own hide action, with nothing to configure.
 */
#include "VYNHide.h"

stage::Hide* VYNHide::create() { return stage::Hide::create(); }
