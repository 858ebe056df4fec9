/*
 * Changes scenes through the shared director and picks the engine's transition class for a numeric
 * kind. The animated path has two stages: presentView tests the number's range, then transitionFor
 * wraps the scene, and only a non-null wrapper reaches replaceScene. The remaining calls go
 * straight to the director. The class keeps no state of its own; the scene stack lives in the
 * director.
 */
#include "VYNNavigation.h"

#include "VYNTransition.h"
#include "stage/base/Log.h"
#include "stage/core/Director.h"
#include "stage/scene/Scene.h"
#include "stage/scene/TransitionCrossFade.h"
#include "stage/scene/TransitionFade.h"
#include "stage/scene/TransitionFadeBL.h"
#include "stage/scene/TransitionFadeDown.h"
#include "stage/scene/TransitionFadeTR.h"
#include "stage/scene/TransitionFadeUp.h"
#include "stage/scene/TransitionFlipAngular.h"
#include "stage/scene/TransitionFlipX.h"
#include "stage/scene/TransitionFlipY.h"
#include "stage/scene/TransitionJumpZoom.h"
#include "stage/scene/TransitionMoveInB.h"
#include "stage/scene/TransitionMoveInL.h"
#include "stage/scene/TransitionMoveInR.h"
#include "stage/scene/TransitionMoveInT.h"
#include "stage/scene/TransitionPageTurn.h"
#include "stage/scene/TransitionProgress.h"
#include "stage/scene/TransitionProgressHorizontal.h"
#include "stage/scene/TransitionProgressInOut.h"
#include "stage/scene/TransitionProgressOutIn.h"
#include "stage/scene/TransitionProgressRadialCCW.h"
#include "stage/scene/TransitionProgressRadialCW.h"
#include "stage/scene/TransitionProgressVertical.h"
#include "stage/scene/TransitionRotoZoom.h"
#include "stage/scene/TransitionShrinkGrow.h"
#include "stage/scene/TransitionSlideInB.h"
#include "stage/scene/TransitionSlideInL.h"
#include "stage/scene/TransitionSlideInR.h"
#include "stage/scene/TransitionSlideInT.h"
#include "stage/scene/TransitionSplitCols.h"
#include "stage/scene/TransitionSplitRows.h"
#include "stage/scene/TransitionTurnOffTiles.h"
#include "stage/scene/TransitionZoomFlipAngular.h"
#include "stage/scene/TransitionZoomFlipX.h"
#include "stage/scene/TransitionZoomFlipY.h"

namespace {
const char* kTag = "VYNNavigation";
}

// Maps each kind to one engine class through a switch, passing the duration first and the scene
// second. The caller gets the wrapper, and that is what must be shown. A new kind needs its
// constant, its include and a case here, and must lie between VYNTransitionFirst and
// VYNTransitionLast to get through presentView.
stage::Scene* VYNNavigation::transitionFor(stage::Scene* scene, int transition, float duration) {
    // Tested before the switch so that no transition is built around a missing scene; presentView
    // sees the null and leaves the running scene in place.
    if (!scene) return nullptr;
    using namespace stage;
    const float d = duration;
    switch (transition) {
        case VYNTransitionCrossFade: return TransitionCrossFade::create(d, scene);
        case VYNTransitionFade: return TransitionFade::create(d, scene);
        case VYNTransitionFadeBL: return TransitionFadeBL::create(d, scene);
        case VYNTransitionFadeDown: return TransitionFadeDown::create(d, scene);
        case VYNTransitionFadeTR: return TransitionFadeTR::create(d, scene);
        case VYNTransitionFadeUp: return TransitionFadeUp::create(d, scene);
        case VYNTransitionFlipAngular: return TransitionFlipAngular::create(d, scene);
        case VYNTransitionFlipX: return TransitionFlipX::create(d, scene);
        case VYNTransitionFlipY: return TransitionFlipY::create(d, scene);
        case VYNTransitionJumpZoom: return TransitionJumpZoom::create(d, scene);
        case VYNTransitionMoveInB: return TransitionMoveInB::create(d, scene);
        case VYNTransitionMoveInL: return TransitionMoveInL::create(d, scene);
        case VYNTransitionMoveInR: return TransitionMoveInR::create(d, scene);
        case VYNTransitionMoveInT: return TransitionMoveInT::create(d, scene);
        case VYNTransitionPageTurn: return TransitionPageTurn::create(d, scene);
        case VYNTransitionProgress: return TransitionProgress::create(d, scene);
        case VYNTransitionProgressHorizontal: return TransitionProgressHorizontal::create(d, scene);
        case VYNTransitionProgressInOut: return TransitionProgressInOut::create(d, scene);
        case VYNTransitionProgressOutIn: return TransitionProgressOutIn::create(d, scene);
        case VYNTransitionProgressRadialCCW: return TransitionProgressRadialCCW::create(d, scene);
        case VYNTransitionProgressRadialCW: return TransitionProgressRadialCW::create(d, scene);
        case VYNTransitionProgressVertical: return TransitionProgressVertical::create(d, scene);
        case VYNTransitionRotoZoom: return TransitionRotoZoom::create(d, scene);
        case VYNTransitionShrinkGrow: return TransitionShrinkGrow::create(d, scene);
        case VYNTransitionSlideInB: return TransitionSlideInB::create(d, scene);
        case VYNTransitionSlideInL: return TransitionSlideInL::create(d, scene);
        case VYNTransitionSlideInR: return TransitionSlideInR::create(d, scene);
        case VYNTransitionSlideInT: return TransitionSlideInT::create(d, scene);
        case VYNTransitionSplitCols: return TransitionSplitCols::create(d, scene);
        case VYNTransitionSplitRows: return TransitionSplitRows::create(d, scene);
        case VYNTransitionTurnOffTiles: return TransitionTurnOffTiles::create(d, scene);
        case VYNTransitionZoomFlipAngular: return TransitionZoomFlipAngular::create(d, scene);
        case VYNTransitionZoomFlipX: return TransitionZoomFlipX::create(d, scene);
        case VYNTransitionZoomFlipY: return TransitionZoomFlipY::create(d, scene);
        // Covers numbers without a case above, which matters to callers that come here directly
        // and so skip presentView's range test. Nothing is built and nothing is logged.
        default: return nullptr;
    }
}

void VYNNavigation::presentView(stage::Scene* scene, int transition, float duration) {
    // Both end values are accepted. Testing the range first keeps an unknown kind apart from a
    // missing scene, which gets its own message below.
    if (transition < VYNTransitionFirst || transition > VYNTransitionLast) {
        STAGE_LOGD(kTag, "presentView: no transition %d, the running scene stays", transition);
        return;
    }
    stage::Scene* wrapped = transitionFor(scene, transition, duration);
    // The kind is within range by now, so null means there was no scene, the number has no case in
    // transitionFor, or the engine's create gave null.
    if (!wrapped) {
        STAGE_LOGW(kTag, "presentView: no scene to show");
        return;
    }
    // Hands over the wrapper, not `scene`: passing `scene` itself would show it without the
    // transition.
    stage::Director::getInstance()->replaceScene(wrapped);
}

// Bypasses transitionFor, so the scene reaches the director unwrapped and the null test made there
// does not apply.
void VYNNavigation::presentView(stage::Scene* scene) { stage::Director::getInstance()->replaceScene(scene); }

// Unlike presentView, this keeps the running scene on the director's stack, so popView can return
// to it.
void VYNNavigation::pushView(stage::Scene* scene) { stage::Director::getInstance()->pushScene(scene); }

// The scene to return to comes from the director's stack, which makes this the counterpart of
// pushView; a scene replaced by presentView is not there to come back to.
void VYNNavigation::popView() { stage::Director::getInstance()->popScene(); }

void VYNNavigation::popToRootView() { stage::Director::getInstance()->popToRootScene(); }

void VYNNavigation::end() { stage::Director::getInstance()->end(); }

// Acts on the shared director, and so on the program as a whole instead of one scene; whoever
// pauses has to see that resume follows.
void VYNNavigation::pause() { stage::Director::getInstance()->pause(); }

void VYNNavigation::resume() { stage::Director::getInstance()->resume(); }
