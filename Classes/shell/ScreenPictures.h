#pragma once
// The pictures each screen shows, so that they can be decoded in the
// background before they are asked for (ScreenRoutes warms them): those it
// shows as soon as it is built, those it shows later while it runs (a board,
// a chooser, a tool's frames), and the chosen patient's (the rig, every face
// frame and the room's own pictures of that patient). A name missing here
// is only decoded when asked for, as before; a name no longer used costs a
// decode in the background and nothing else.

#include <string>
#include <vector>

class ScreenPictures {
public:
    // Empty for a screen not listed.
    static const std::vector<std::string>& of(const std::string& className);
    static const std::vector<std::string>& later(const std::string& className);
    // Empty for a screen without the patient or a patient outside 1-4. With
    // `whileRunning`, for the room once it is built: without the pictures it
    // shows from its build only until it is done with them (the broken bone
    // under the X-ray, until the X-ray locks), which its own sprites hold
    // while they are needed.
    static std::vector<std::string> ofPatient(const std::string& className, int patient, bool whileRunning = false);
};
