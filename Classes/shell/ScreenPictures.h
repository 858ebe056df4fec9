#pragma once
// The pictures each screen shows as soon as it is built (not those of the
// chosen patient, which depend on the choice), so that the screen before it
// can have them decoded in the background (ScreenRoutes warms the next
// screen's). A name missing here is only decoded when asked for, as before;
// a name no longer used costs a decode in the background and nothing else.

#include <string>
#include <vector>

class ScreenPictures {
public:
    // Empty for a screen not listed.
    static const std::vector<std::string>& of(const std::string& className);
};
