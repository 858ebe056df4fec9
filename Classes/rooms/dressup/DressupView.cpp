// The dress-up room.
//
//   init                      the build, in drawing order
//   Popup_Create              the pad and the dress-up button
//   Popup_Open                opening the pad
//   Dress_Select_Action       choosing a dress
//   showResult, the closings  Popup_Close, Popup_Close2, the back key
//   Settings, saveSnapshot    the next button's picture for the drawing board
//   touches                   the patient's eyes and head follow the finger
#include "DressupView.h"

#include <cstdio>
#include <string>

#include "GameState.h"
#include "PatientCharacter.h"
#include "PlaySceneChrome.h"
#include "RoadRelay.h"
#include "VYNButton.h"
#include "VYNButtonImage.h"
#include "VYNImage.h"
#include "VYNLayer.h"
#include "VYNLayout.h"
#include "VYNParticle.h"
#include "VYNPerPatient.h"
#include "VYNRotateBy.h"
#include "VYNScaleTo.h"
#include "VYNSequence.h"
#include "VYNSnapshot.h"
#include "VYNSound.h"
#include "VYNTimer.h"
#include "VYNTransition.h"
#include "demoClass.h"
#include "stage/base/Log.h"
#include "stage/base/String.h"
#include "stage/core/Director.h"
#include "stage/platform/FileUtils.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/ParticleSystem.h"
#include "stage/scene/Scene.h"

namespace {

const char* kTag = "DressupView";
const char* kSavedPicture = "Image_Save.png";

// Sizes the position tables, bounds the pad's loop and limits the accepted tags, so another dress
// needs an entry in each table as well as its pictures.
const int kDresses = 5;
const int kPadZ = 100;
const int kSparkleZ = 20;
// The same patient number that has a row of its own in kDressSpots.
const int kBoy = 3;

// Layout units.
const VYNPlacement kRoom{"Playarea_bg.png", 384, 512};
const VYNPlacement kWindow{"Playarea_Window.png", 374, 997};
const VYNPlacement kPadPicture{"DressView_Pad.png", 384, 512};
const float kDressUpX = 130, kDressUpY = 300;
const float kCloseX = 654, kCloseY = 900;

// Where each dress button sits in the pad, by tag 1 to 5.
const stage::Point kGirlButtons[kDresses] = {{167, 727}, {590, 727}, {397, 516}, {187, 296}, {590, 306}};
const stage::Point kBoyButtons[kDresses] = {{147, 717}, {590, 717}, {367, 502}, {147, 296}, {590, 296}};

// Where the dress sits on the patient, by dress 1 to 5. The boy's dress 5
// is 7 units lower than his others.
struct DressSpots {
    stage::Point dress[kDresses];
};
// Patients 1 and 2 share a row. The columns are dress numbers less one, so dress 5 on patient 3 is
// the last entry of that row, (347, 351).
const VYNPerPatient<DressSpots> kDressSpots = VYNPerPatient<DressSpots>::grouped({
    {{1, 2}, {{{347, 416}, {342, 417}, {347, 416}, {343, 422}, {347, 416}}}},
    {{3}, {{{347, 358}, {347, 358}, {347, 358}, {347, 358}, {347, 351}}}},
    {{4}, {{{345, 409}, {343, 414}, {344, 412}, {343, 418}, {349, 413}}}},
});

// Seconds.
const float kPadOpenTime = 0.5f;
const float kPadCloseTime = 0.2f;
const float kWiggleStep = 0.2f;
// Three wiggle steps of 0.2 s make 0.6 s, so the pad starts to close just as the chosen button
// comes to rest. Change it together with kWiggleStep.
const float kCloseDelay = 0.6f;

bool isBoy() { return Character_Selected == kBoy; }

// Picks the boy's or the girl's pattern and puts n in place of %d: n = 2 with "Girl_Dress_%d.png"
// gives "Girl_Dress_2.png".
std::string dressPicture(const char* girl, const char* boy, int n) {
    return stage::String::createWithFormat(isBoy() ? boy : girl, n)->getCString();
}

}  // namespace

// Defined here, where the headers of the owned helper classes are included, so the smart pointers
// delete complete types.
DressupView::DressupView() = default;
DressupView::~DressupView() = default;

// ---------------------------------------------------------------------------
// Build

bool DressupView::init() {
    if (!VYNScreen::init()) return false;
    demoClass::VYNPromotion_ShowHomeScreenPopup(false);
    setKeypadEnabled(true);
    winSize_ = stage::Director::getInstance()->getWinSize();

    road_.reset(new RoadRelay(this, PlayRoom::DressUp));
    buildRoomPictures();
    chrome_.reset(new PlaySceneChrome(this, PlayRoom::DressUp, [this](PlaySceneChrome::SceneFactory next, bool fade) {
        if (fade && snapshotAsked_) {
            // A second press while the picture is still being written waits
            // with the first.
            if (afterSnapshot_) return;
            afterSnapshot_ = next;
            VYNTimer::VYNSchedule(this, &DressupView::leaveAfterSnapshot);
        } else if (fade) {
            leaveTo(next, VYNTransitionFade, 1.0f);
        } else {
            leaveTo(next);
        }
    }));
    chrome_->setBackKeyFirst([this]() { return closeMarkedPad(); });
    chrome_->setBeforeNext([this]() { saveSnapshot(); });
    chrome_->Buttons_Create();
    chrome_->applySoundSetting();

    character_.reset(new PatientCharacter(this, CharacterScene::DressUp));
    character_->Layers_Create();
    Popup_Create();
    buildSparkle();
    character_->schedule(CharacterTimer::Character_Breathing, 1.0f);
    character_->schedule(CharacterTimer::RandomExpression, 5.0f);
    character_->Character_Create();
    character_->Character_Position();

    setTouchEnabled(true);
    return true;
}

void DressupView::buildRoomPictures() {
    const VYNLayout layout(winSize_);
    layout.place(this, kRoom);
    layout.place(this, kWindow);
}

void DressupView::buildSparkle() {
    // Created once and stopped straight away, so nothing sparkles on entering; playSparkle moves
    // this same system to the dress and restarts it. Its z-order of 20 keeps it under the pad at
    // 100.
    sparkle_ = VYNParticle::particleAdd(this, "ToolFinish_phase2.plist", winSize_.width / 2, winSize_.height / 2);
    const VYNLayout layout(winSize_);
    sparkle_->setScaleX(layout.sx());
    sparkle_->setScaleY(layout.sy());
    sparkle_->stopSystem();
    reorderChild(sparkle_, kSparkleZ);
}

// ---------------------------------------------------------------------------
// The pad

void DressupView::Popup_Create() {
    const VYNLayout layout(winSize_);
    padOpen_ = 0;
    pad_ = VYNLayer::layerAdd(this);
    reorderChild(pad_, kPadZ);

    const char* button = isBoy() ? "Dress-Up-Button_boy.png" : "Dress-Up-Button.png";
    // This button belongs to the room, not to the pad, so scaling the pad leaves it alone and
    // saveSnapshot has to hide it separately.
    dressUpItem_ = VYNButtonImage::imageAdd(button, button, this, &DressupView::Popup_Open);
    layout.applyFit(dressUpItem_, VYNFit::stretched());
    const stage::Point at = layout.point(kDressUpX, kDressUpY);
    dressUpMenu_ = VYNButton::btnAdd(dressUpItem_, this, at.x, at.y, nullptr);

    layout.place(pad_, kPadPicture);
    const stage::Point* spots = isBoy() ? kBoyButtons : kGirlButtons;
    for (int n = 1; n <= kDresses; ++n) {
        const std::string picture = dressPicture("Girl_Dress_%d.png", "Boy_Dress_%d.png", n);
        VYNButtonImage* dress = VYNButtonImage::imageAdd(picture, picture, this, &DressupView::Dress_Select_Action);
        // The tag is the dress number that Dress_Select_Action reads back. Tag 3 takes spots[2],
        // which is (397, 516) for a girl and (367, 502) for the boy.
        dress->applyTag(n);
        layout.applyFit(dress, VYNFit::stretched());
        const stage::Point spot = layout.point(spots[n - 1].x, spots[n - 1].y);
        VYNButton::btnAdd(dress, pad_, spot.x, spot.y, nullptr);
    }

    VYNButtonImage* close =
        VYNButtonImage::imageAdd("Menu_close.png", "Menu_close.png", this, &DressupView::Popup_Close2);
    layout.applyFit(close, VYNFit::layoutScale(0.8f));
    const stage::Point closeAt = layout.point(kCloseX, kCloseY);
    VYNButton::btnAdd(close, pad_, closeAt.x, closeAt.y, nullptr);

    // The pad is fully built but shrunk to nothing; opening and closing only animate this scale,
    // so its buttons are never rebuilt.
    pad_->setScale(0);
    chosenDress_ = 0;
}

void DressupView::Popup_Open(stage::Ref*) {
    // Marks the pad for the back key, which closeMarkedPad consumes.
    backKeyMark_ = true;
    if (padOpen_ == 1) return;
    VYNSound::playEffect("setting button.mp3");
    chrome_->SettingHide();
    padOpen_ = 1;
    // A closing animation may still be running, and two scale actions on one node would pull
    // against each other.
    pad_->stopAllActions();
    pad_->runAction(VYNScaleTo::applyScale(kPadOpenTime, 1.0f));
}

void DressupView::Dress_Select_Action(stage::Ref* sender) {
    if (padOpen_ != 1) return;
    auto* button = dynamic_cast<VYNButtonImage*>(sender);
    if (!button || button->getTag() < 1 || button->getTag() > kDresses) return;
    chosenDress_ = button->getTag();
    STAGE_LOGD(kTag, "Tag = %d", chosenDress_);
    // Further taps on the pad wait for the next opening.
    padOpen_ = 0;
    VYNSound::playEffect("dress up.mp3");

    button->stopAllActions();
    button->applyAction(VYNSequence::applySequence(VYNRotateBy::applyRotate(kWiggleStep, 20),
                                                   VYNRotateBy::applyRotate(kWiggleStep, -40),
                                                   VYNRotateBy::applyRotate(kWiggleStep, 20), nullptr));
    VYNTimer::VYNScheduleOnce(this, &DressupView::Popup_Close, kCloseDelay);

    // Put on while the pad still hides it; shown by the closing.
    const VYNLayout layout(winSize_);
    const stage::Point spot = kDressSpots[character_->number()].dress[chosenDress_ - 1];
    VYNImage* dress = character_->dress();
    dress->setPosition(layout.point(spot.x, spot.y));
    dress->imageChange(dressPicture("Girl_Dress_Use_%d.png", "Boy_Dress_Use_%d.png", chosenDress_));
}

// ---------------------------------------------------------------------------
// Closing

void DressupView::showResult() {
    // 0 means no dress has been chosen since the build. The dress and the two clothing parts are
    // switched as opposites, so the patient wears one or the other. Closing does not reset the
    // choice, so closing a reopened pad without a new tap keeps the earlier dress.
    const bool dressed = chosenDress_ != 0;
    character_->dress()->applyHidden(!dressed);
    character_->part(CharacterPart::ClothTop)->applyHidden(dressed);
    character_->part(CharacterPart::ClothBottom)->applyHidden(dressed);
    chrome_->SettingShow();
    // Stops an opening still in progress, so that the pad shrinks from whatever size it has
    // reached.
    pad_->stopAllActions();
    pad_->runAction(VYNScaleTo::applyScale(kPadCloseTime, 0.0f));
}

void DressupView::playSparkle() {
    VYNImage* dress = character_->dress();
    // The dress's position is relative to its own parent, while the sparkle is a child of this
    // room, so the point goes through world space.
    sparkle_->setPosition(convertToNodeSpace(dress->getParent()->convertToWorldSpace(dress->getPosition())));
    sparkle_->resetSystem();
    VYNSound::playEffect("Partical (1).mp3");
}

void DressupView::Popup_Close(float) {
    showResult();
    // A pad opened again within the 0.6 s is closed by this too, so it must
    // be able to open once more.
    padOpen_ = 0;
    playSparkle();
}

void DressupView::Popup_Close2(stage::Ref*) {
    VYNSound::playEffect("dress up.mp3");
    // Once a dress is chosen padOpen_ is already 0, and the scheduled Popup_Close does the closing
    // instead. Only the sound is played then. Closing from here brings no sparkle.
    if (padOpen_ != 1) return;
    showResult();
    padOpen_ = 0;
}

bool DressupView::closeMarkedPad() {
    // One opening buys one back press: the mark is cleared as it is used, and an unmarked press
    // returns false so that the chrome can deal with it.
    if (!backKeyMark_) return false;
    backKeyMark_ = false;
    showResult();
    padOpen_ = 0;
    playSparkle();
    return true;
}

void DressupView::keyBackClicked() { chrome_->keyBackClicked(); }

// ---------------------------------------------------------------------------
// Next button

void DressupView::Settings(stage::Ref* item) { chrome_->Settings(item); }

void DressupView::saveSnapshot() {
    if (snapshotAsked_) return;  // one picture, however often next is pressed
    // The picture shows the patient, the room and the road: no buttons, no pad.
    chrome_->homeItem()->applyHidden(true);
    chrome_->nextItem()->applyHidden(true);
    dressUpItem_->applyHidden(true);
    const bool padShown = pad_->isVisible();
    pad_->setVisible(false);

    // At full height whatever the host squeezed; textures still shown stay
    // alive with their sprites.
    if (stage::Scene* running = stage::Director::getInstance()->getRunningScene()) running->setScale(1.0f);
    stage::TextureCache::getInstance()->removeAllTextures();

    // Drawn now, encoded and written on a worker: the board is built only
    // once the file is complete, since its build reads it at once.
    std::weak_ptr<bool> alive = alive_;
    VYNSnapshot::saveThen(this, kSavedPicture, [this, alive](bool saved) {
        if (alive.expired()) return;  // the room has gone meanwhile
        if (!saved) {
            // An older picture of that name (an earlier patient, the main
            // menu's share picture) must not pass for this one on the board.
            STAGE_LOGE(kTag, "could not save %s; the drawing board starts from its plain picture", kSavedPicture);
            const std::string path = stage::FileUtils::getInstance()->getWritablePath() + kSavedPicture;
            std::remove(path.c_str());
        }
        snapshotSaved_ = true;
    });
    snapshotAsked_ = true;

    pad_->setVisible(padShown);
    chrome_->nextItem()->applyHidden(false);
    dressUpItem_->applyHidden(false);
}

void DressupView::leaveAfterSnapshot(float) {
    if (framesSinceSnapshot_++ == 0 || !snapshotSaved_) return;
    VYNTimer::VYNUnschedule(this, &DressupView::leaveAfterSnapshot);
    leaveTo(afterSnapshot_, VYNTransitionFade, 1.0f);
}

// ---------------------------------------------------------------------------
// Touches

void DressupView::touchesBegan(const stage::TouchSet& touches) {
    // Refreshes location_ first, because the eye and head calls in these handlers take their
    // target from it.
    storeLocation(touches);
    character_->fun_eyeRotateInit(location_);
}

void DressupView::touchesMoved(const stage::TouchSet& touches) {
    storeLocation(touches);
    // Eyes and head both follow a move, whereas touchesBegan prepares only the eyes.
    character_->fun_eyeRotateStart(location_);
    character_->fun_faceRotateStart(location_);
}

void DressupView::gestureEnded(const stage::TouchSet&) {
    character_->fun_eyeRotateStop();
    character_->fun_faceRotateStop();
    STAGE_LOGD(kTag, "->applyPosition(POSX*%3.0f, POSY*%3.0f);", location_.x, location_.y);
}
