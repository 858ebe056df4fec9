#pragma once
// The game's application object derives from this and overrides the three
// life-cycle hooks. Exactly one exists; it registers itself on construction.

namespace stage {

class Application {
public:
    Application();
    virtual ~Application();

    // The one application, or null before it is created.
    static Application* getInstance();

    // Launch: set up the director and show the first scene. False means the
    // launch failed (the host stops).
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // Calls the launch hook; returns 0 on success, 1 when it failed.
    int run();
};

}  // namespace stage
