/*
 * Launches the game and keeps its sound in step with its place in front or behind. At launch the
 * view gets its design size and the routes are installed before the splash, the first scene, is
 * made. The background and foreground callbacks mirror each other and both branch on sound_flag,
 * where 1 means audible.
 */
#include "GameApp.h"

#include "GameState.h"
#include "GoogleAnalytics.h"
#include "ScreenRoutes.h"
#include "TrackingIdSetting.h"
#include "VYNSound.h"
#include "demoClass.h"
#include "stage/core/Director.h"
#include "stage/core/GLView.h"
#include "stage/platform/UserDefault.h"

using stage::Director;
using stage::GLView;

namespace {
// The host's code for the display language.
const int kLanguageCode = 13;
}  // namespace

bool GameApp::applicationDidFinishLaunching() {
    Director* director = Director::getInstance();
    GLView* view = GLView::getInstance();
    director->setProjection(Director::Projection::TwoD);
    director->setOpenGLView(view);

    // Every scene sees 320 × 480 points whatever the frame's size or aspect.
    view->setDesignResolutionSize(320, 480, stage::ResolutionPolicy::NoBorder);

    demoClass::My_LanguageCodeIs(kLanguageCode);
    GoogleAnalytics::setTrackerWithTrackingId(TrackingIdSetting::read());

    // The view squeeze of an earlier run does not carry over.
    stage::UserDefault* store = stage::UserDefault::getInstance();
    store->setFloatForKey("Scale_Ratio", 1.0f);
    store->flush();
    store->setBoolForKey("Ad_Gravity_Bottom", false);
    store->flush();

    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60);

    ScreenRoutes::install();
    director->runWithScene(ScreenRoutes::splash());
    return true;
}

// The branch decides the final state. With the flag at 1 the levels are set to 0.5 and 1.0 and
// playback is paused; with any other value both volumes go to 0 and no pause is requested.
void GameApp::applicationDidEnterBackground() {
    Director::getInstance()->pause();
    VYNSound::applyMusicVolume(0.0f);
    if (sound_flag == 1) {
        VYNSound::applyMusicVolume(0.5f);
        VYNSound::applyEffectsVolume(1.0f);
        VYNSound::pauseMusic();
        VYNSound::pauseAllEffects();
    } else {
        VYNSound::applyMusicVolume(0.0f);
        VYNSound::applyEffectsVolume(0.0f);
    }
}

// The full music volume set first lasts only until the branch, which ends at 0.5 or at 0.
void GameApp::applicationWillEnterForeground() {
    Director::getInstance()->resume();
    VYNSound::applyMusicVolume(1.0f);
    if (sound_flag == 1) {
        VYNSound::applyMusicVolume(0.5f);
        VYNSound::applyEffectsVolume(1.0f);
        VYNSound::resumeMusic();
        VYNSound::resumeAllEffects();
    } else {
        VYNSound::applyMusicVolume(0.0f);
        VYNSound::applyEffectsVolume(0.0f);
    }
}
