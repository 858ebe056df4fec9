// The opening sequence, in the order it plays:
//   create (Set_Injury), Light_Create   blanket, hit area, guide hand; the lamp layer
//   firstPull                           Light_State 0 -> 1: the blanket goes up
//   Light_Show                          1 -> 2: clean clothes, the lamp covers the room
//   pullCord                            2 -> 3: the lamp lights
//   Light_Hide                          3 -> 4: the lamp goes, a larger hit area higher up
//   secondPull                          4 -> 5 -> 100: the blanket goes down, the panel comes
//   skip                                nothing of it when the dust is already gone
#include "OpeningSequence.h"

#include "GameState.h"
#include "ToolRoom.h"
#include "VYNCallFunc.h"
#include "VYNHide.h"
#include "VYNImage.h"
#include "VYNLayer.h"
#include "VYNMoveTo.h"
#include "VYNRepeatForever.h"
#include "VYNSequence.h"
#include "VYNShow.h"
#include "VYNSound.h"
#include "VYNTimer.h"
#include "PatientCharacter.h"
#include "stage/action/CallFunc.h"
#include "stage/action/Place.h"

namespace {

// Layout units.
const stage::Point kHitArea{360, 117};
const float kHitAreaScale = 0.5f;  // × stretched, for the first pull
// At this height the area lies 191 units above its place for the first pull (308 against 117),
// following the raised blanket.
const stage::Point kHitAreaUp{358, 308};  // scale 1 for the second pull
const stage::Point kBlanketDown{355, -50};
const stage::Point kBlanketUp{355, 296};
const stage::Point kBlanketOff{355, -400};
const stage::Point kBlanketGone{1000000, 10000000};
const stage::Point kParked{100000, 100000};
const stage::Point kCleared{1000000, 1000000};

const stage::Point kHandLow{348, 143};
const stage::Point kHandHigh{348, 467};
const stage::Point kHandCordTop{201, 817};
// The cord guide swings between this height and the next, 20 units in all, starting from
// kHandCordTop in the middle.
const stage::Point kHandCordUp{201, 807};
const stage::Point kHandCordDown{201, 827};

const stage::Point kLampBackground{384, 512};
const stage::Point kLamp{224, 767};
const stage::Point kCord{208, 731};
const float kCordAngle = -30;
const float kCordPulledAngle = 30;

const int kHandZ = 48;
// One above the lamp layer, so the hand stays visible in front of the full-screen lamp while it
// points at the cord.
const int kHandOverLampZ = 701;
const int kLampLayerZ = 700;
const float kBlanketSeconds = 1.5f;
const float kLitSeconds = 1.0f;

}  // namespace

// Needs the patient already in the room, since drawing order puts the blanket over it. lightState_
// is a reference, so each write in this class changes the room's own field.
void OpeningSequence::Set_Injury() {
    lightState_ = 0;
    hitArea_ = room_.addStretched("playare_cloth_intersect.png", kHitArea.x, kHitArea.y, 0);
    hitArea_->applyScaleX(kHitAreaScale * room_.sx());
    hitArea_->applyScaleY(kHitAreaScale * room_.sy());
    // The picture is never shown; touchBegan uses only its bounding box, which hiding leaves
    // intact.
    hitArea_->applyHidden(true);
    blanket_ = room_.addStretched("playare_cloth.png", kBlanketDown.x, kBlanketDown.y, 0);
    hand_ = room_.addStretched("indication.png", kHandLow.x, kHandLow.y, kHandZ);
    startGuide(Motion::PullUp);
}

// Builds the lamp in its final layout but at layer scale 0, so that Light_Show and Light_Hide can
// switch all three images together by setting one scale. It must run before the first pull can
// finish, because Light_Show uses the layer.
void OpeningSequence::Light_Create() {
    lampLayer_ = VYNLayer::layerAdd(&room_.layer());
    room_.layer().reorderChild(lampLayer_, kLampLayerZ);
    lampBackground_ = VYNImage::imageAdd(lampLayer_, "light_BG.png");
    lamp_ = VYNImage::imageAdd(lampLayer_, "Light1.png");
    cord_ = VYNImage::imageAdd(lampLayer_, "Light3.png");
    const struct {
        VYNImage* image;
        stage::Point at;
    } placed[] = {{lampBackground_, kLampBackground}, {lamp_, kLamp}, {cord_, kCord}};
    for (const auto& p : placed) {
        p.image->setPosition(room_.at(p.at.x, p.at.y));
        p.image->applyScaleX(room_.sx());
        p.image->applyScaleY(room_.sy());
    }
    // With the anchor at the top right corner, the cord swings about that corner when pullCord
    // changes its angle from -30 to 30.
    cord_->applyAnchorPoint(1, 1);
    cord_->applyRotation(kCordAngle);
    lampLayer_->applyScale(0);
}

// The hand must already stand at the start of the motion with its earlier actions stopped, because
// the first move begins wherever the hand is. The pull motions show one direction only: for
// PullUp, 1 s from y 143 to 467, then 0.5 s back while hidden, so a round takes 1.5 s.
void OpeningSequence::startGuide(Motion motion) {
    auto move = [this](float seconds, const stage::Point& to) {
        const stage::Point p = room_.at(to.x, to.y);
        return VYNMoveTo::applyMove(seconds, p.x, p.y);
    };
    stage::ActionInterval* loop = nullptr;
    switch (motion) {
        case Motion::PullUp:
            loop = VYNSequence::applySequence(move(1.0f, kHandHigh), VYNHide::create(), move(0.5f, kHandLow),
                                              VYNShow::create(), nullptr);
            break;
        case Motion::Cord:
            // No hiding here: the hand is seen moving both ways.
            loop = VYNSequence::applyWithTwoActions(move(1.0f, kHandCordUp), move(0.5f, kHandCordDown));
            break;
        case Motion::PullDown:
            loop = VYNSequence::applySequence(move(1.0f, kHandLow), VYNHide::create(), move(0.5f, kHandHigh),
                                              VYNShow::create(), nullptr);
            break;
    }
    hand_->applyAction(VYNRepeatForever::applyRepeatForever(loop));
}

// Changes the position only. A move still running would carry the image away again, so its actions
// have to be stopped as well.
void OpeningSequence::park(VYNImage* image, float x, float y) { image->setPosition(room_.at(x, y)); }

// States 1, 3 and 5 fall to the default, so a touch during an animation can't start a step twice.
void OpeningSequence::touchBegan(const stage::Point& touch) {
    if (Dust_Removed) return;
    switch (lightState_) {
        case 0:
            if (hitArea_->boundingBox().containsPoint(touch)) firstPull();
            break;
        case 2:
            // The cord is a child of the lamp layer, not of the room, so its box is converted to
            // the room's coordinates before it is compared with the touch.
            if (room_.boxInRoom(cord_).containsPoint(touch)) pullCord();
            break;
        case 4:
            if (hitArea_->boundingBox().containsPoint(touch)) secondPull();
            break;
        default:
            break;
    }
}

void OpeningSequence::firstPull() {
    room_.SettingHide();
    VYNSound::playEffect("blanket.mp3");
    hand_->stopAllActions();
    park(hand_, kParked.x, kParked.y);
    // Leaving state 0 now makes further touches on the hit area do nothing during the 1.5 s the
    // blanket rises; Light_Show follows at the end of the move.
    lightState_ = 1;
    blanket_->stopAllActions();
    const stage::Point up = room_.at(kBlanketUp.x, kBlanketUp.y);
    blanket_->applyAction(VYNSequence::applyWithTwoActions(VYNMoveTo::applyMove(kBlanketSeconds, up.x, up.y),
                                                           VYNCallFunc::create(this, &OpeningSequence::Light_Show)));
}

void OpeningSequence::Light_Show() {
    // The lamp covers the whole room: the buttons beneath it take no touch.
    room_.setSceneButtonsTouchable(false);
    room_.layer().reorderChild(hand_, kHandOverLampZ);
    park(hand_, kHandCordTop.x, kHandCordTop.y);
    // The first pull may have stopped the guide between its hide and its show, which would leave
    // the hand invisible.
    hand_->applyHidden(false);
    hand_->stopAllActions();
    hand_->applyRotation(180);
    startGuide(Motion::Cord);
    // The change of clothes happens while the blanket is up and in the same call that brings the
    // lamp, so the player doesn't see it.
    dressClean();
    lightState_ = 2;
    lampLayer_->applyScale(1);
}

void OpeningSequence::pullCord() {
    VYNSound::playEffect("switch on.mp3");
    hand_->stopAllActions();
    park(hand_, kParked.x, kParked.y);
    cord_->applyRotation(kCordPulledAngle);
    lamp_->imageChange("Light2.png");
    lightState_ = 3;
    VYNTimer::VYNScheduleOnce(this, &OpeningSequence::Light_Hide, kLitSeconds);
}

// Undoes what firstPull and Light_Show did to the settings and scene buttons, then prepares the
// second pull. The hand keeps its 180 degree rotation.
void OpeningSequence::Light_Hide(float) {
    room_.SettingShow();
    room_.setSceneButtonsTouchable(true);
    room_.layer().reorderChild(hand_, kHandZ);
    park(hand_, kHandHigh.x, kHandHigh.y);
    hand_->stopAllActions();
    startGuide(Motion::PullDown);
    lightState_ = 4;
    lampLayer_->applyScale(0);
    // The blanket now lies over the patient: a larger area, higher up.
    hitArea_->applyScale(1);
    park(hitArea_, kHitAreaUp.x, kHitAreaUp.y);
}

void OpeningSequence::secondPull() {
    VYNSound::playEffect("blanket.mp3");
    // Set at the pull, not when the blanket has landed: touchBegan returns at once from here on,
    // and a room built later takes the skip path.
    Dust_Removed = true;
    hand_->stopAllActions();
    park(hand_, kParked.x, kParked.y);
    lightState_ = 5;
    blanket_->stopAllActions();
    const stage::Point off = room_.at(kBlanketOff.x, kBlanketOff.y);
    // The order matters: the blanket first slides from y 296 to -400, then the room is told, and
    // last the blanket is placed far away.
    blanket_->applyAction(VYNSequence::applySequence(
        VYNMoveTo::applyMove(kBlanketSeconds, off.x, off.y),
        stage::CallFunc::create([this] {
            // Calling an empty std::function would throw.
            if (over_) over_();
        }),
        stage::Place::create(room_.at(kBlanketGone.x, kBlanketGone.y)), nullptr));
}

// Expects Set_Injury to have run. The lamp needs nothing, as its layer is still at scale 0, and
// over_ is not called from here.
void OpeningSequence::skip() {
    hand_->stopAllActions();
    park(hand_, kParked.x, kParked.y);
    park(blanket_, kBlanketGone.x, kBlanketGone.y);
    park(hitArea_, kCleared.x, kCleared.y);
    dressClean();
}

void OpeningSequence::dressClean() {
    PatientCharacter* patient = room_.patient();
    if (!patient) return;
    // Accepts null, so a patient lacking one of these images is dressed all the same.
    const auto clear = [this](VYNImage* image) {
        if (!image) return;
        image->applyHidden(true);
        room_.layout().park(image, VYNLayout::kParkedFarthest, VYNLayout::kParkedFarthest);
    };
    // Dust images are numbered from 1, so kDustCount itself is included.
    for (int i = 1; i <= PatientCharacter::kDustCount; ++i) clear(patient->dust(i));
    clear(patient->cloth());
    clear(patient->shoes());
    patient->part(CharacterPart::ClothTop)->applyHidden(false);
    patient->part(CharacterPart::ClothBottom)->applyHidden(false);
}
