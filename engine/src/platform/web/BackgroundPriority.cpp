#include "platform/BackgroundPriority.h"

namespace stage {

// The browser build runs its work ahead on the game's own thread, between
// frames: there is no other thread to lower.
void BackgroundPriority::apply() {}

}  // namespace stage
