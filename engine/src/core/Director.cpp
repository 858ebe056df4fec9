#include "stage/core/Director.h"

#include <algorithm>

#include <chrono>

#include "stage/base/AutoreleasePool.h"
#include "stage/base/Check.h"
#include "stage/base/Log.h"
#include "stage/core/ActionManager.h"
#include "stage/core/GLView.h"
#include "stage/core/KeypadDispatcher.h"
#include "stage/core/Scheduler.h"
#include "stage/core/TouchDispatcher.h"
#include "stage/platform/UserDefault.h"
#include "stage/render/GLStateWarmup.h"
#include "stage/render/Renderer.h"
#include "stage/render/TextureResidency.h"
#include "stage/scene/Scene.h"

namespace stage {
namespace {
const char* kTag = "DIRECTOR";
// The stored vertical scale every new scene is shown with.
const char* kScaleRatioKey = "Scale_Ratio";

float storedScaleRatio() { return UserDefault::getInstance()->getFloatForKey(kScaleRatioKey, 1.0f); }
}  // namespace

Director* Director::getInstance() {
    // Never destroyed: nodes freed during static destruction still reach it.
    static Director* instance = new Director();
    return instance;
}

Director::Director() {
    scheduler_ = new Scheduler();
    actionManager_ = new ActionManager();
    touchDispatcher_ = new TouchDispatcher();
    keypadDispatcher_ = new KeypadDispatcher();
    ActionManager* actions = actionManager_;
    scheduler_->scheduleUpdate(actions, Scheduler::PRIORITY_SYSTEM, false, [actions](float dt) { actions->update(dt); });
}

void Director::setOpenGLView(GLView* view) { view_ = view; }

void Director::setAnimationInterval(double seconds) {
    if (seconds <= 0) {
        STAGE_LOGW(kTag, "frame interval %g s is not valid; keeping %g s", seconds, animationInterval_);
        return;
    }
    animationInterval_ = seconds;
}

Size Director::getWinSize() const { return view_ ? view_->getDesignResolutionSize() : Size(); }

Size Director::getWinSizeInPixels() const { return view_ ? view_->getFrameSize() : Size(); }

Size Director::getVisibleSize() const { return view_ ? view_->getVisibleSize() : Size(); }

Point Director::getVisibleOrigin() const { return view_ ? view_->getVisibleOrigin() : Point(); }

// --- Scenes ----------------------------------------------------------------

void Director::applyStoredScaleOnReplace(Scene* scene) {
    scene->setScaleY(1.0f);
    scene->setAnchorPoint(Point(0.5f, 0.0f));
    scene->setScaleY(storedScaleRatio());
}

void Director::applyStoredScaleOnPush(Scene* scene) {
    scene->setScaleY(1.0f);
    scene->setScaleY(storedScaleRatio());
}

void Director::runWithScene(Scene* scene) {
    STAGE_CHECK(scene != nullptr, "This command can only be used to start the Director. There is already a scene present.");
    if (!scene) return;
    STAGE_CHECK(runningScene_ == nullptr, "runWithScene: a scene is already running");
    if (runningScene_) {
        replaceScene(scene);
        return;
    }
    ended_ = false;
    pushScene(scene);
}

void Director::replaceScene(Scene* scene) {
    STAGE_CHECK(scene != nullptr, "the scene should not be null");
    if (!scene) return;
    if (stack_.empty()) {
        // Nothing to replace: show it as the first scene.
        runWithScene(scene);
        return;
    }
    if (runningScene_) {
        runningScene_->stopAllActions();
        runningScene_->setScaleY(1.0f);
    }
    applyStoredScaleOnReplace(scene);
    sendCleanupToScene_ = true;
    scene->retain();
    stack_.back()->release();
    stack_.back() = scene;
    assignRetained(nextScene_, scene);
}

void Director::replaceSceneFromTransition(Scene* incoming) { replaceScene(incoming); }

void Director::pushScene(Scene* scene) {
    STAGE_CHECK(scene != nullptr, "the scene should not be null");
    if (!scene) return;
    applyStoredScaleOnPush(scene);
    sendCleanupToScene_ = false;
    scene->retain();
    stack_.push_back(scene);
    assignRetained(nextScene_, scene);
}

void Director::popScene() {
    STAGE_CHECK(runningScene_ != nullptr, "running scene should not be null");
    if (stack_.empty()) return;
    stack_.back()->release();
    stack_.pop_back();
    if (stack_.empty()) {
        end();
        return;
    }
    sendCleanupToScene_ = true;
    assignRetained(nextScene_, stack_.back());
}

void Director::popToRootScene() {
    if (stack_.size() <= 1) return;
    // Scenes under the top were exited when covered; clean them up now. The
    // top one is exited and cleaned up at the switch.
    while (stack_.size() > 1) {
        Scene* scene = stack_.back();
        stack_.pop_back();
        if (scene != runningScene_ && scene != nextScene_) scene->cleanup();
        scene->release();
    }
    sendCleanupToScene_ = true;
    assignRetained(nextScene_, stack_.back());
}

void Director::end() { ending_ = true; }

void Director::pause() { paused_ = true; }

void Director::resume() { paused_ = false; }

void Director::setNextScene() {
    Scene* incoming = nextScene_;
    nextScene_ = nullptr;  // our reference moves to runningScene_
    if (incoming == runningScene_) {
        incoming->release();
        return;
    }
    // No scene hears a finger while a transition runs: the fingers down now
    // are cancelled before the outgoing scene lets go (or the transition
    // takes it over), and touches come back once a plain scene runs. The
    // back and menu keys are held the same way.
    if (incoming->isTransition()) {
        touchDispatcher_->setTouchesHeld(true);
        keypadDispatcher_->setKeysHeld(true);
    }
    if (runningScene_) {
        Scene* outgoing = runningScene_;
        runningScene_ = nullptr;
        if (!incoming->isTransition()) {
            outgoing->onExitTransitionDidStart();
            outgoing->onExit();
        }
        if (sendCleanupToScene_) outgoing->cleanup();
        outgoing->release();
    }
    runningScene_ = incoming;
    if (!incoming->isRunning()) incoming->onEnter();
    incoming->onEnterTransitionDidFinish();
    if (!incoming->isTransition()) {
        touchDispatcher_->setTouchesHeld(false);
        keypadDispatcher_->setKeysHeld(false);
    }
}

void Director::purgeScenes() {
    touchDispatcher_->setTouchesHeld(false);
    keypadDispatcher_->setKeysHeld(false);
    safeRelease(nextScene_);
    if (runningScene_) {
        Scene* running = runningScene_;
        runningScene_ = nullptr;
        if (running->isRunning()) {
            running->onExitTransitionDidStart();
            running->onExit();
        }
        running->cleanup();
        running->release();
    }
    std::vector<Scene*> stack;
    stack.swap(stack_);
    for (Scene* scene : stack) {
        scene->cleanup();
        scene->release();
    }
}

// --- Frame loop ------------------------------------------------------------

namespace {
// A frame draws GL states for the warm-up until it has spent this much.
constexpr double kWarmupBudgetMs = 1.0;
}  // namespace

void Director::mainLoop() {
    const float dt = static_cast<float>(animationInterval_);
    const auto frameStart = std::chrono::steady_clock::now();
    if (ending_) {
        ending_ = false;
        purgeScenes();
        ended_ = true;
    }
    const bool switching = nextScene_ != nullptr;
    if (switching) setNextScene();
    // The back and menu keys are dispatched here too, and held with the
    // touches while a transition runs (setNextScene).
    if (view_) view_->dispatchQueuedInput();
    if (!paused_) scheduler_->update(dt);
    const auto drawStart = std::chrono::steady_clock::now();
    drawScene();
    const auto drawEnd = std::chrono::steady_clock::now();
    AutoreleasePool::current()->drain();
    // Warming and letting go of pictures (TextureResidency): the frame as it
    // stands once drawn and its objects let go. Counted as drawing: it is
    // mostly GL work.
    TextureResidency::Frame frame;
    frame.switched = switching;
    // From the frame a transition is begun to the one it hands over in, the
    // scene going out still holds its pictures.
    frame.changing =
        (runningScene_ && runningScene_->isTransition()) || (nextScene_ && nextScene_->isTransition());
    frame.nextPending = nextScene_ != nullptr;
    frame.drawn = renderer_ != nullptr;
    frame.spentMs = std::chrono::duration<double, std::milli>(drawEnd - frameStart).count();
    const auto residencyStart = std::chrono::steady_clock::now();
    TextureResidency::getInstance()->frameDrawn(frame);
    lastUpdateSeconds_ = std::chrono::duration<double>(drawStart - frameStart).count();
    lastDrawSeconds_ = std::chrono::duration<double>(drawEnd - drawStart).count() +
                       std::chrono::duration<double>(std::chrono::steady_clock::now() - residencyStart).count();
    ++totalFrames_;
    elapsedTime_ += animationInterval_;
}

void Director::drawScene() {
    if (!renderer_) return;
    // GL states not met yet are drawn once ahead of the frames that need
    // them: a few a frame after the first, and all that is left in the frame
    // that sets up a transition, so that none is compiled inside a fade.
    // Before the frame's own drawing, which overwrites their pixels.
    if (totalFrames_ > 0 && GLStateWarmup::pending()) {
        const bool transitionComing = (nextScene_ && nextScene_->isTransition()) ||
                                      (runningScene_ && runningScene_->isTransition());
        GLStateWarmup::runSome(*renderer_, kWarmupBudgetMs, transitionComing);
    }
    renderer_->beginFrame();
    if (runningScene_) runningScene_->visit(renderer_, AffineTransform::identity());
    renderer_->endFrame();
}

void Director::reset() {
    purgeScenes();
    TextureResidency::getInstance()->holdWarm(false);
    if (view_) view_->resetInput();
    touchDispatcher_->removeAllDelegates();
    touchDispatcher_->forgetTouches();
    keypadDispatcher_->removeAllDelegates();
    actionManager_->removeAllActions();
    scheduler_->unscheduleAll();
    scheduler_->setTimeScale(1.f);
    AutoreleasePool::current()->drain();
    view_ = nullptr;
    renderer_ = nullptr;
    paused_ = false;
    ending_ = false;
    ended_ = false;
    sendCleanupToScene_ = false;
    displayStats_ = false;
    projection_ = Projection::TwoD;
    animationInterval_ = 1.0 / 60.0;
    totalFrames_ = 0;
    elapsedTime_ = 0.0;
}

}  // namespace stage
