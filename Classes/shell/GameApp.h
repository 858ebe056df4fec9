#pragma once
// The application object: launch, background and foreground. Exactly one
// exists, made by the renderer's native-init entry; it has no data of its own.

#include "stage/core/Application.h"

class GameApp : public stage::Application {
public:
    // Configures the director (2D, 320 × 480 design window, no border, 1/60 s
    // frames), tells the host the language, starts analytics, resets the
    // stored view scale and shows the splash.
    bool applicationDidFinishLaunching() override;
    // Pauses the director and the sound.
    void applicationDidEnterBackground() override;
    // Resumes them.
    void applicationWillEnterForeground() override;
};
