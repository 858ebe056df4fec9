#pragma once
// The director: the running scene, the scene stack and the frame loop.
//
// One frame (`mainLoop`), always in this order:
//   1. switch to the next scene if one was set (the outgoing scene's onExit
//      runs before the incoming scene's onEnter); a switch to a transition
//      holds touches and the back and menu keys, a switch to a plain scene
//      lets them go again (see "Input while a transition runs" below);
//   2. dispatch queued input from the GL view in the order it came (touches
//      and the back and menu keys), what is held being dropped;
//   3. unless paused, advance the scheduler by the frame interval (which
//      steps the action manager first, then timers and updates);
//   4. if a renderer is set: after the first frame, draw GL states not met
//      yet (GLStateWarmup: about 1 ms of them, all that are left when a
//      transition comes), then renderer->beginFrame(), visit the running
//      scene with the identity transform (world space is design points), and
//      renderer->endFrame();
//   5. drain the autorelease pool;
//   6. hand the frame to TextureResidency::frameDrawn, which warms and lets
//      go of pictures: while a transition runs or is about to, warming
//      starts no decode and drops the decodes not uploaded; it warms on down
//      the list, and in a calm frame (one that drew, several frames after a
//      switch, with no scene waiting to come in, light so far) uploads
//      finished decodes within a small budget; it takes the GL copy from
//      pictures not drawn lately (while a scene change runs: not drawn this
//      frame); and in a frame that switched scenes it has the texture cache
//      drop the textures nothing holds any more (those only the replaced
//      scene showed), but for those the warm list names.
// Time is fixed-step: every frame advances by the animation interval
// (default 1/60 s). The desktop program decides how many frames to run from
// the real clock (see FrameClock); tests call mainLoop directly.
//
// Scene changes: replaceScene and pushScene apply the stored vertical scale
// "Scale_Ratio" from the user-defaults store. Replace: if a scene is running,
// its actions are stopped and its scale-y set to 1.0; the new scene gets
// scale-y 1.0, anchor point (0.5, 0.0), then scale-y "Scale_Ratio". Push: the
// pushed scene gets scale-y 1.0, then "Scale_Ratio"; its anchor is kept.
//
// Switching: at the switch the incoming scene gets onEnter (unless it is
// already running) and then onEnterTransitionDidFinish. The outgoing scene
// gets onExitTransitionDidStart and onExit, except when the incoming scene is
// a transition (isTransition() true): then the outgoing scene stays entered
// and the transition, which must retain it to show it, exits it when it ends.
// A replaced or popped scene is cleaned up (actions and timers stopped) and
// released at the switch.
//
// Transitions: a transition is a Scene subclass given to replaceScene like
// any scene; it enters the incoming scene itself. When it ends it calls
// `replaceSceneFromTransition(incoming)`, a replace (with the Scale_Ratio
// steps) after which, at the next frame, the director exits and cleans up the
// transition and makes `incoming` the running scene without a second onEnter.
// By then the transition must no longer hold `incoming` as a child (cleanup
// of the transition would stop the incoming scene's actions).
//
// Input while a transition runs: the switch to a transition cancels every
// finger that is down (before the outgoing scene exits) and holds touches
// and the back and menu keys, so neither scene hears a began, move or end,
// nor a key, until a plain scene runs again (TouchDispatcher::setTouchesHeld,
// KeypadDispatcher::setKeysHeld).

#include <vector>

#include "stage/base/Geometry.h"

namespace stage {

class ActionManager;
class GLView;
class KeypadDispatcher;
class Renderer;
class Scene;
class Scheduler;
class TouchDispatcher;

class Director {
public:
    enum class Projection { TwoD, ThreeD };

    static Director* getInstance();

    // --- Configuration ---------------------------------------------------
    // Not owned. Null until the host's surface exists.
    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return view_; }
    void setProjection(Projection projection) { projection_ = projection; }
    Projection getProjection() const { return projection_; }
    void setDisplayStats(bool show) { displayStats_ = show; }
    bool isDisplayStats() const { return displayStats_; }
    // Seconds per frame; 1/60 by default.
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return animationInterval_; }
    // Not owned; null means no drawing (headless tests without GL).
    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* getRenderer() const { return renderer_; }

    // The design window seen by scenes (320 × 480 in the game).
    Size getWinSize() const;
    Size getWinSizeInPixels() const;
    Size getVisibleSize() const;
    Point getVisibleOrigin() const;

    // --- Scenes --------------------------------------------------------
    // The first scene: pushed, then started.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    // Pops the running scene; with none left the director ends.
    void popScene();
    // Pops every scene but the bottom one.
    void popToRootScene();
    // Stops everything at the start of the next frame: exits and cleans up
    // every scene and empties the stack.
    void end();
    // See the header comment: used by transitions when they finish.
    void replaceSceneFromTransition(Scene* incoming);

    // True once end() has taken effect (or the last scene was popped).
    bool hasEnded() const { return ended_; }
    Scene* getRunningScene() const { return runningScene_; }
    Scene* getNextScene() const { return nextScene_; }
    size_t sceneStackSize() const { return stack_.size(); }
    bool isSendCleanupToScene() const { return sendCleanupToScene_; }

    // Stops scheduled callbacks and actions (the frame loop and input go on).
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    // --- Frame loop ----------------------------------------------------
    void mainLoop();
    // Draws the running scene (step 4 only); no-op without a renderer.
    void drawScene();
    // dt of the current frame (the animation interval).
    float getDeltaTime() const { return static_cast<float>(animationInterval_); }
    unsigned long getTotalFrames() const { return totalFrames_; }
    // Seconds of game time since the director started (frames × interval).
    double getElapsedTime() const { return elapsedTime_; }
    // Real seconds the last mainLoop spent before drawing (scene switch,
    // input, scheduler) and drawing (steps 4 and 6), for frame-time reports.
    double getLastUpdateSeconds() const { return lastUpdateSeconds_; }
    double getLastDrawSeconds() const { return lastDrawSeconds_; }

    Scheduler* getScheduler() const { return scheduler_; }
    ActionManager* getActionManager() const { return actionManager_; }
    TouchDispatcher* getTouchDispatcher() const { return touchDispatcher_; }
    KeypadDispatcher* getKeypadDispatcher() const { return keypadDispatcher_; }

    // Tears down every scene, timer, action and delegate, drains the pool and
    // forgets the GL view and renderer: a fresh director for the next test.
    void reset();

private:
    Director();
    void setNextScene();
    void applyStoredScaleOnReplace(Scene* scene);
    void applyStoredScaleOnPush(Scene* scene);
    void purgeScenes();

    GLView* view_ = nullptr;
    Renderer* renderer_ = nullptr;
    Scheduler* scheduler_ = nullptr;
    ActionManager* actionManager_ = nullptr;
    TouchDispatcher* touchDispatcher_ = nullptr;
    KeypadDispatcher* keypadDispatcher_ = nullptr;

    Scene* runningScene_ = nullptr;  // retained
    Scene* nextScene_ = nullptr;     // retained
    std::vector<Scene*> stack_;      // retained
    bool sendCleanupToScene_ = false;
    bool ending_ = false;
    bool ended_ = false;
    bool paused_ = false;
    bool displayStats_ = false;
    Projection projection_ = Projection::TwoD;
    double animationInterval_ = 1.0 / 60.0;
    unsigned long totalFrames_ = 0;
    double elapsedTime_ = 0.0;
    double lastUpdateSeconds_ = 0.0;
    double lastDrawSeconds_ = 0.0;
};

}  // namespace stage
