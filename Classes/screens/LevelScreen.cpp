// Patient selection.
//
//   create / scene / init      treatment reset, the build in drawing order
//   function_random_effect     portraits wobble in turn
//   touches, Character_Choose  one choice: the patient hops in
//   Transition_To_PlayArea,
//   Playarea                   the route to the diagnosis room
//   Back_Action, keyBackClicked  to the main menu
#include "LevelScreen.h"

#include "GameState.h"
#include "VYNLayout.h"
#include "VYNArray.h"
#include "VYNButton.h"
#include "VYNButtonImage.h"
#include "VYNDelayTime.h"
#include "VYNFrameAnimation.h"
#include "VYNImage.h"
#include "VYNJumpTo.h"
#include "VYNRepeatForever.h"
#include "VYNRotateBy.h"
#include "VYNRoutes.h"
#include "VYNScaleTo.h"
#include "VYNSequence.h"
#include "VYNSound.h"
#include "VYNSpawn.h"
#include "VYNString.h"
#include "VYNTimer.h"
#include "VYNTransition.h"
#include "demoClass.h"
#include "stage/action/RotateTo.h"
#include "stage/base/Log.h"
#include "stage/base/String.h"
#include "stage/base/Random.h"
#include "stage/scene/ParticleSystem.h"

namespace {

const char* kTag = "LevelScreen";

// Layout units (768 × 1024).
const VYNPlacement kBackground{"level_bg.png", 384, 512, VYNFit::stretched()};
const VYNPlacement kShelf{"level_shelf.png", 384, 166, VYNFit::stretched()};
// The home button grows to the layout scale.
const VYNPlacement kHomeMenu{"home.png", 118, 823, VYNFit::layoutScale()};

// Each patient waits off screen on the left and hops to the mirror of its
// start when chosen; its portrait hangs on the right (position = top centre).
struct PatientRow {
    const char* waitingPicture;  // first frame of the waiting animation
    const char* waitingFrames;   // %d = 1, 2
    float waitX, waitY;
    const char* portraitPicture;
    const char* portraitFrames;  // %d = 1, 2
    float portraitX, portraitY;
};
const PatientRow kPatientRows[LevelScreen::kPatients] = {
    {"level_char1_1.png", "level_char1_%d.png", -271, 352, "level_character-1_2.png", "level_character-1_%d.png", 609,
     990},
    {"level_char2_1.png", "level_char2_%d.png", -267, 350, "level_character-2_2.png", "level_character-2_%d.png", 606,
     775},
    {"level_char3_1.png", "level_char3_%d.png", -260, 389, "level_character-3_2.png", "level_character-3_%d.png", 605,
     566},
    {"level_char4_1.png", "level_char4_%d.png", -259, 375, "level_character-4_2.png", "level_character-4_%d.png", 603,
     327},
};

// Pictures 1 and 2 of a numbered pair, `delay` seconds each, played once.
stage::ActionInterval* twoFrames(const char* format, float delay) {
    VYNArray* names = new VYNArray();
    for (int i = 1; i <= 2; ++i) names->setObject(VYNString::stringWithFormat(format, i));
    stage::ActionInterval* animation = VYNFrameAnimation::applyFrame(delay, names);
    names->release();
    return animation;
}

// A portrait's pause between blinks, drawn once per screen: 1.0 to 4.0 s, so
// the four portraits blink out of step.
double blinkPause() {
    const float r = static_cast<float>(stage::Random::getInstance()->next());
    return 1.0 + 3.0 * static_cast<double>(r) / 4294967295.0;
}

}  // namespace

bool LevelScreen::init() {
    if (!VYNScreen::init()) return false;
    demoClass::VYNPromotion_ShowHomeScreenPopup(false);
    demoClass::VYNPromotion_ShowMoreButton();

    // Whatever was done before, a new treatment starts here.
    GameState::resetTreatment();

    demoClass::ShowFullScreenAd();
    setKeypadEnabled(true);

    buildBackground();
    buildWaitingPatients();
    buildShelf();
    buildPortraits();
    buildHomeButton();
    buildSparkle();

    wobbleIndex_ = 1;
    chosen_ = 0;
    VYNTimer::VYNSchedule(this, &LevelScreen::function_random_effect, 2.0f);

    setTouchEnabled(true);
    return true;
}

void LevelScreen::buildBackground() { background_ = VYNLayout().place(this, kBackground); }

void LevelScreen::buildWaitingPatients() {
    const VYNLayout layout;
    for (int i = 0; i < kPatients; ++i) {
        const PatientRow& row = kPatientRows[i];
        patients_[i] = layout.place(this, {row.waitingPicture, row.waitX, row.waitY, VYNFit::stretched()});
        patients_[i]->applyAction(VYNRepeatForever::applyRepeatForever(twoFrames(row.waitingFrames, 1.0f)));
    }
}

void LevelScreen::buildShelf() { shelf_ = VYNLayout().place(this, kShelf); }

void LevelScreen::buildPortraits() {
    const VYNLayout layout;
    for (int i = 0; i < kPatients; ++i) {
        const PatientRow& row = kPatientRows[i];
        // Hung by its top centre.
        portraits_[i] = layout.place(
            this, {row.portraitPicture, row.portraitX, row.portraitY, VYNFit::stretched(), {0.5f, 1.0f}});
        const float pause = static_cast<float>(blinkPause());
        portraits_[i]->applyAction(VYNRepeatForever::applyRepeatForever(VYNSequence::applyWithTwoActions(
            twoFrames(row.portraitFrames, 0.5f), VYNDelayTime::applyDelayTime(pause))));
    }
}

void LevelScreen::buildHomeButton() {
    const VYNLayout layout;
    homeItem_ = VYNButtonImage::imageAdd(kHomeMenu.picture, kHomeMenu.picture, this, &LevelScreen::Back_Action);
    stage::Point at = layout.point(kHomeMenu.x, kHomeMenu.y);
    homeMenu_ = VYNButton::btnAdd(homeItem_, this, at.x, at.y, nullptr);
    homeItem_->applyScale(0);
    homeItem_->applyAction(VYNSpawn::applyWithTwoActions(VYNScaleTo::applyScale(1.0f, layout.scaleX(kHomeMenu.fit)),
                                                         VYNRotateBy::applyRotate(1.0f, 360)));
}

void LevelScreen::buildSparkle() {
    const VYNLayout layout;
    sparkle_ = stage::ParticleSystem::create("Character_Select.plist");
    if (!sparkle_) {
        STAGE_LOGE(kTag, "Character_Select.plist could not be loaded; no sparkle on a choice");
        return;
    }
    sparkle_->setPosition(layout.point(384, 512));
    layout.applyFit(sparkle_, VYNFit::stretched());
    sparkle_->stopSystem();
    addChild(sparkle_, 700);
}

// ---------------------------------------------------------------------------
// Portraits wobble in turn

void LevelScreen::function_random_effect(float) {
    portraits_[wobbleIndex_ - 1]->applyAction(VYNSequence::applySequence(
        stage::RotateTo::create(0.2f, -5), stage::RotateTo::create(0.2f, 0), stage::RotateTo::create(0.2f, 5),
        stage::RotateTo::create(0.2f, 0), nullptr));
    wobbleIndex_ = wobbleIndex_ % kPatients + 1;
}

// ---------------------------------------------------------------------------
// Touches: choosing a patient

void LevelScreen::touchesBegan(const stage::TouchSet& touches) {
    storeLocation(touches);
    // Where two portraits overlap, the lower number wins.
    for (int i = 0; i < kPatients; ++i) {
        if (portraits_[i]->boundingBox().containsPoint(location_)) {
            if (chosen_ == 0) Character_Choose(i + 1);
            break;
        }
    }
}

void LevelScreen::fingerLifted(const stage::TouchSet&) {
    STAGE_LOGD(kTag, "->applyPosition(POSX*%3.0f, POSY*%3.0f);", location_.x, location_.y);
}

void LevelScreen::Character_Choose(int number) {
    const VYNLayout layout;
    const float sx = layout.sx(), sy = layout.sy();
    VYNImage* portrait = portraits_[number - 1];
    STAGE_LOGD(kTag, "Character_Choose(%d)", number);
    VYNSound::playEffect("shop & more.mp3");

    if (sparkle_) {
        sparkle_->setPosition(portrait->fetchPositionX(), portrait->fetchPositionY() - 100 * sy);
        sparkle_->resetSystem();
    }
    portrait->applyAction(VYNSequence::applySequence(
        VYNScaleTo::applyScale(0.2f, 1.1f * sx, 1.1f * sy), VYNScaleTo::applyScale(0.2f, sx, sy),
        VYNScaleTo::applyScale(0.2f, 1.1f * sx, 1.1f * sy), VYNScaleTo::applyScale(0.2f, sx, sy), nullptr));

    // Ten little hops to the mirror of the waiting place.
    const PatientRow& row = kPatientRows[number - 1];
    stage::Point to = layout.point(-row.waitX, row.waitY);
    patients_[number - 1]->applyAction(VYNJumpTo::applyJump(3.0f, to.x, to.y, 20 * sy, 10));

    chosen_ = 1;
    Character_Selected = number;
    if (VYNRoutes::patientChosen) VYNRoutes::patientChosen();
    VYNTimer::VYNScheduleOnce(this, &LevelScreen::Transition_To_PlayArea, 3.0f);
}

// ---------------------------------------------------------------------------
// The route to the diagnosis room. Both steps are callbacks of this layer,
// so leaving the screen in the meantime cancels them with it.

void LevelScreen::Transition_To_PlayArea(float) {
    VYNTimer::VYNUnschedule(this, &LevelScreen::function_random_effect);
    // The blinks stop on the frame they show.
    for (VYNImage* portrait : portraits_) portrait->stopAllActions();
    VYNTimer::VYNScheduleOnce(this, &LevelScreen::Playarea, 0.8f);
}

void LevelScreen::Playarea(float) { leaveTo(VYNRoutes::diagnosisRoom, VYNTransitionFade, 1.0f); }

// ---------------------------------------------------------------------------
// Back to the main menu

void LevelScreen::Back_Action(stage::Ref*) {
    if (fetchLeaving()) return;
    VYNSound::playEffect("setting button.mp3");
    homeItem_->applyAction(
        VYNSpawn::applyWithTwoActions(VYNScaleTo::applyScale(1.0f, 0), VYNRotateBy::applyRotate(1.0f, 360)));
    leaveTo(VYNRoutes::mainMenu);
}

void LevelScreen::keyBackClicked() {
    if (fetchLeaving()) return;
    VYNSound::stopAllEffects();
    leaveTo(VYNRoutes::mainMenu);
}
