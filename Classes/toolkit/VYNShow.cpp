/*
 * Hands out the engine's own Show action, with nothing added.
 */
#include "VYNShow.h"

stage::Show* VYNShow::create() { return stage::Show::create(); }
