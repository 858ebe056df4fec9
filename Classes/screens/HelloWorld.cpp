// The main menu.
//
//   create / scene / init        the build, in drawing order
//   jellyonplay, Settouchon      timed callbacks
//   touches                      share picture and title (after 3.0 s)
//   Share_Action                 the picture of the screen for the share sheet
//   Title_Action                 title and siren wobble
//   press_soundbtn, onplayclick  the two buttons
//   keyBackClicked               the host's web view
#include "HelloWorld.h"

#include "GameState.h"
#include "VYNLayout.h"
#include "VYNActionEffects.h"
#include "VYNArray.h"
#include "VYNButton.h"
#include "VYNButtonImage.h"
#include "VYNDelayTime.h"
#include "VYNEaseBounceOut.h"
#include "VYNFrameAnimation.h"
#include "VYNImage.h"
#include "VYNMoveTo.h"
#include "VYNRepeatForever.h"
#include "VYNRotateBy.h"
#include "VYNRoutes.h"
#include "VYNScaleTo.h"
#include "VYNSequence.h"
#include "VYNSnapshot.h"
#include "VYNSound.h"
#include "VYNSpawn.h"
#include "VYNString.h"
#include "VYNTimer.h"
#include "demoClass.h"
#include "stage/action/RotateTo.h"
#include "stage/base/Log.h"
#include "stage/base/String.h"

namespace {

const char* kTag = "HelloWorld";

// Where each node of the main menu goes, in layout units (768 × 1024).
const VYNPlacement kBackground{"main_bg.png", 384, 512, VYNFit::stretched()};
const VYNPlacement kStrip{"main_strip.png", 379, 778, VYNFit::layoutScale()};
// Title and siren start above the window and drop to their places.
const VYNPlacement kTitleStart{"title_english.png", 377, 2000, VYNFit::stretched()};
const VYNPlacement kTitleRest{"title_english.png", 377, 795, VYNFit::stretched()};
const VYNPlacement kSirenStart{"sirence1.png", 283, 2179, VYNFit::stretched()};
const VYNPlacement kSirenRest{"sirence1.png", 283, 954, VYNFit::stretched()};
// The two buttons grow to the layout scale.
const VYNPlacement kSoundMenu{"Main_soundon.png", 400, 211, VYNFit::layoutScale()};
const VYNPlacement kPlayMenu{"main_play.png", 299, 485, VYNFit::layoutScale()};
const VYNPlacement kShare{"Share.png", 250, 211, VYNFit::layoutScale()};

const char* kSoundOn = "Main_soundon.png";
const char* kSoundOff = "Main_soundoff.png";
const char* kSavedPicture = "Image_Save.png";

// Turns to -5°, 0°, +5° and back to 0° (absolute angles), 0.2 s each.
stage::FiniteTimeAction* wobble() {
    return VYNSequence::applySequence(stage::RotateTo::create(0.2f, -5), stage::RotateTo::create(0.2f, 0),
                                      stage::RotateTo::create(0.2f, 5), stage::RotateTo::create(0.2f, 0), nullptr);
}

// "sirence1.png" … "sirence11.png", 0.3 s each, played once.
stage::ActionInterval* sirenFrames() {
    VYNArray* names = new VYNArray();
    for (int i = 1; i <= 11; ++i) names->setObject(VYNString::stringWithFormat("sirence%d.png", i));
    stage::ActionInterval* animation = VYNFrameAnimation::applyFrame(0.3f, names);
    names->release();
    return animation;
}

}  // namespace

bool HelloWorld::init() {
    if (!VYNScreen::init()) return false;
    demoClass::VYNPromotion_ShowMoreButton();
    demoClass::VYNPromotion_ShowHomeScreenPopup(true);
    setKeypadEnabled(true);
    // The layer's own touches stay off until Settouchon; the buttons are
    // menus with touch handling of their own.

    buildBackground();
    VYNSound::playEffect("kestol doctor.mp3");
    buildStrip();
    buildTitle();
    buildSiren();
    buildSoundButton();
    buildPlayButton();

    applySoundSetting();
    VYNTimer::VYNSchedule(this, &HelloWorld::jellyonplay, 1.0f);
    VYNTimer::VYNScheduleOnce(this, &HelloWorld::Settouchon, 3.0f);

    // Built last, so it is drawn on top.
    buildShare();
    return true;
}

void HelloWorld::buildBackground() { background_ = VYNLayout().place(this, kBackground); }

void HelloWorld::buildStrip() {
    strip_ = VYNLayout().place(this, kStrip);
    strip_->applyAction(VYNRepeatForever::applyRepeatForever(VYNRotateBy::applyRotate(8.0f, 360)));
}

void HelloWorld::buildTitle() {
    const VYNLayout layout;
    title_ = layout.place(this, kTitleStart);
    stage::Point rest = layout.point(kTitleRest.x, kTitleRest.y);
    title_->applyAction(VYNEaseBounceOut::applyEaseBounceOut(VYNMoveTo::applyMove(1.0f, rest.x, rest.y)));
    // The wobble starts as the title lands.
    title_->applyAction(VYNSequence::applyWithTwoActions(VYNDelayTime::applyDelayTime(1.0f), wobble()));
}

void HelloWorld::buildSiren() {
    const VYNLayout layout;
    siren_ = layout.place(this, kSirenStart);
    stage::Point rest = layout.point(kSirenRest.x, kSirenRest.y);
    siren_->applyAction(VYNEaseBounceOut::applyEaseBounceOut(VYNMoveTo::applyMove(1.0f, rest.x, rest.y)));
    siren_->applyAction(VYNSequence::applyWithTwoActions(VYNDelayTime::applyDelayTime(1.0f), wobble()));
    siren_->applyAction(VYNRepeatForever::applyRepeatForever(sirenFrames()));
}

void HelloWorld::buildSoundButton() {
    const VYNLayout layout;
    soundItem_ = VYNButtonImage::imageAdd(kSoundOn, kSoundOn, this, &HelloWorld::press_soundbtn);
    stage::Point at = layout.point(kSoundMenu.x, kSoundMenu.y);
    soundMenu_ = VYNButton::btnAdd(soundItem_, this, at.x, at.y, nullptr);
    // Grows in after the play button has started.
    soundItem_->applyScale(0);
    soundItem_->applyAction(VYNSequence::applyWithTwoActions(VYNDelayTime::applyDelayTime(0.1f),
                                                             VYNScaleTo::applyScale(0.2f, layout.scaleX(kSoundMenu.fit))));
}

void HelloWorld::buildPlayButton() {
    const VYNLayout layout;
    playItem_ = VYNButtonImage::imageAdd(kPlayMenu.picture, kPlayMenu.picture, this, &HelloWorld::onplayclick);
    stage::Point at = layout.point(kPlayMenu.x, kPlayMenu.y);
    playMenu_ = VYNButton::btnAdd(playItem_, this, at.x, at.y, nullptr);
    playItem_->applyScale(0);
    playItem_->applyAction(VYNSpawn::applyWithTwoActions(VYNScaleTo::applyScale(1.0f, layout.scaleX(kPlayMenu.fit)),
                                                         VYNRotateBy::applyRotate(1.0f, 360)));
}

void HelloWorld::buildShare() { share_ = VYNLayout().place(this, kShare); }

void HelloWorld::applySoundSetting() {
    if (sound_flag == 1) {
        VYNSound::applyMusicVolume(0.8f);
        VYNSound::applyEffectsVolume(1.0f);
        soundItem_->changeNormalImage(kSoundOn);
    } else {
        VYNSound::applyMusicVolume(0.0f);
        VYNSound::applyEffectsVolume(0.0f);
        soundItem_->changeNormalImage(kSoundOff);
    }
}

// ---------------------------------------------------------------------------
// Timed callbacks

void HelloWorld::jellyonplay(float) { VYNActionEffects::VYNEntryAction(playItem_, 0.4f, 8); }

void HelloWorld::Settouchon(float) { setTouchEnabled(true); }

// ---------------------------------------------------------------------------
// Touches of the layer itself

void HelloWorld::touchesBegan(const stage::TouchSet& touches) {
    storeLocation(touches);
    // A wait on the layer marks a share in progress: no second one within 0.5 s.
    if (share_->boundingBox().containsPoint(location_) && numberOfRunningActions() == 0) {
        Share_Action();
    }
    if (title_->boundingBox().containsPoint(location_)) {
        Title_Action();
    }
}

void HelloWorld::fingerLifted(const stage::TouchSet&) {
    STAGE_LOGD(kTag, "->applyPosition(POSX*%3.0f, POSY*%3.0f);", location_.x, location_.y);
}

// ---------------------------------------------------------------------------
// Share

void HelloWorld::Share_Action() {
    const VYNLayout layout;
    runAction(VYNDelayTime::applyDelayTime(0.5f));
    share_->applyAction(VYNSequence::applyWithTwoActions(VYNScaleTo::applyScale(0.1f, layout.scale() + 0.1f),
                                                         VYNScaleTo::applyScale(0.1f, layout.scale())));
    VYNSound::playEffect("touch-sound.m4a");

    // The picture shows the menu without its buttons.
    share_->applyHidden(true);
    soundItem_->applyHidden(true);
    playItem_->applyHidden(true);
    // Drawn at full height even while the host squeezes the view, and
    // written on a worker: the host is asked once the file is complete.
    VYNSnapshot::saveThen(this, kSavedPicture, [](bool saved) {
        // Without a fresh picture the host would share an older one.
        if (saved) {
            demoClass::Open_Share_Sheet();
        } else {
            STAGE_LOGE(kTag, "could not save %s; nothing shared", kSavedPicture);
        }
    });
    share_->applyHidden(false);
    soundItem_->applyHidden(false);
    playItem_->applyHidden(false);
}

// ---------------------------------------------------------------------------
// Title

void HelloWorld::Title_Action() {
    VYNSound::playEffect("kestol doctor.mp3");
    setTouchEnabled(false);
    title_->stopAllActions();
    title_->applyAction(wobble());
    // The siren's frame animation stops for good, on the frame it shows.
    siren_->stopAllActions();
    siren_->applyAction(wobble());
    VYNTimer::VYNScheduleOnce(this, &HelloWorld::Settouchon, 1.5f);
}

// ---------------------------------------------------------------------------
// Buttons

void HelloWorld::press_soundbtn(stage::Ref*) {
    const VYNLayout layout;
    const float l = layout.scale();
    VYNSound::playEffect("shop & more.mp3");
    soundItem_->applyAction(VYNSequence::applySequence(VYNScaleTo::applyScale(0.2f, 1.1f * l),
                                                       VYNScaleTo::applyScale(0.2f, l),
                                                       VYNScaleTo::applyScale(0.2f, 1.1f * l),
                                                       VYNScaleTo::applyScale(0.2f, l), nullptr));
    sound_flag = sound_flag == 1 ? 0 : 1;
    applySoundSetting();
}

void HelloWorld::onplayclick(stage::Ref*) {
    if (fetchLeaving()) return;
    demoClass::VYNPromotion_HideMoreButton();
    VYNSound::playEffect("play button.mp3");
    leaveTo(VYNRoutes::patientSelection);
}

void HelloWorld::keyBackClicked() {
    VYNSound::stopAllEffects();
    STAGE_LOGD(kTag, "Open Web View......");
    demoClass::Open_Web_View();
}
