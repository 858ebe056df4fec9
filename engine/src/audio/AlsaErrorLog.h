#pragma once
// libasound (which SDL loads for its ALSA driver) prints its own errors
// straight to standard error: on a machine without a sound card that is eight
// "ALSA lib ... cannot find card '0'" lines ahead of our one clear line.
// routeToLog() hands those messages to our log at debug level instead.

namespace stage {

class AlsaErrorLog {
public:
    // Loads libasound if it is installed (SDL gets the same copy later) and
    // sets its error handler; does nothing without it. Call before SDL's
    // audio starts; calling again is harmless.
    static void routeToLog();
};

}  // namespace stage
