// The thermometer, in the order of its life cycle:
//   create                      sprites, mouth target under the lips, its tool row
//   Thermometer_Action          pick-up from slot 1
//   atMouth / drop              the reading starts; back to the panel
//   Thermometer_Animation       the reading and the rising bar
//   Thermometer_Hide            back to the slot, the step completed once
//   Thermometer_MenuHide        the slot and the room as before
#include "Thermometer.h"

#include "GameState.h"
#include "PatientCharacter.h"
#include "ToolLifeCycle.h"
#include "VYNCallFunc.h"
#include "VYNHide.h"
#include "VYNImage.h"
#include "VYNLayout.h"
#include "VYNMoveTo.h"
#include "VYNSequence.h"
#include "VYNSound.h"
#include "VYNTimer.h"
#include "stage/action/Animate.h"
#include "stage/action/Place.h"
#include "stage/action/ProgressFromTo.h"
#include "stage/scene/ProgressTimer.h"
#include "stage/scene/Sprite.h"

namespace {

// Layout units.
const stage::Point kSlot{660, 778};
const stage::Point kBar{104, 463};
// The mouth target and its marker sit this far left of and below the lips.
const stage::Point kBelowLips{64, 38};
const float kReadingPercent = 56;
const float kFrameSeconds = 0.5f;  // five frames: a 2.5 s reading
const float kReadingSeconds = 2.5f;
const float kHideAfter = 2.8f;
const float kReturnSeconds = 0.2f;
const float kSadFaceSeconds = 2.8f;

}  // namespace

void Thermometer::build() {
    Thermometer_State = 0;
    readingTaken_ = false;
    completionShown_ = false;
    voicePlayed_ = 0;

    const float parked = VYNLayout::kParked;
    thermometer_ = room_.addStretched("Thermometer_Move.png", parked, parked, 10);

    VYNImage* lips = room_.patient()->part(CharacterPart::Lips);
    const stage::Point mouth = lips ? lips->fetchPosition() : stage::Point();
    target_ = room_.addStretched("hidden.png", 0, 0, 0);
    target_->applyPosition(mouth.x - kBelowLips.x * room_.sx(), mouth.y - kBelowLips.y * room_.sy());
    target_->applyHidden(true);

    probe_ = room_.addStretched("hidden.png", parked, parked, 0);
    probe_->applyHidden(true);

    marker_ = room_.addStretched("Cut_Thermometer_indication.png", 0, 0, 0);
    marker_->applyPosition(target_);
    marker_->applyHidden(true);

    // The bar fills upwards from the bottom.
    barBack_ = room_.addStretched("Themometer_Progress_1.png", kBar.x, kBar.y, 0);
    bar_ = stage::ProgressTimer::create(stage::Sprite::create("Themometer_Progress_2.png"));
    bar_->setType(stage::ProgressTimer::Type::Bar);
    bar_->setMidpoint(stage::Point(0, 0));
    bar_->setBarChangeRate(stage::Point(0, 1));
    bar_->setPercentage(0);
    bar_->setPosition(room_.at(kBar.x, kBar.y));
    bar_->setScale(room_.sx(), room_.sy());
    room_.layer().addChild(bar_, 0);
    barFront_ = room_.addStretched("Themometer_Progress_3.png", kBar.x, kBar.y, 0);
    showBar(false);

    ToolRecord row = room_.toolRow("thermometer", tool_, &Thermometer_State);
    row.sprites = {thermometer_};
    row.carryOffsets = {stage::Point()};
    row.probe = probe_;
    row.target = target_;
    row.hit = ToolHit::BoxesMeet;
    row.touchesOffDuringUse = true;
    row.reaction = &PatientCharacter::SadExpression;
    row.reactionReturn = kSadFaceSeconds;
    row.pickedUp = [this] { Thermometer_Action(); };
    row.used = [this] { atMouth(); };
    row.givenBack = [this] { drop(); };
    row.route = 0;
    record_ = room_.tools().add(row);
}

void Thermometer::showBar(bool shown) {
    barBack_->applyHidden(!shown);
    bar_->setVisible(shown);
    barFront_->applyHidden(!shown);
}

void Thermometer::Thermometer_Action() {
    readingTaken_ = false;
    // A return still on its way to the slot would hide the tool in the hand.
    thermometer_->stopAllActions();
    thermometer_->imageChange("Thermometer_Move.png");
    thermometer_->applyHidden(false);
    thermometer_->setPosition(room_.at(kSlot.x, kSlot.y));
    bar_->setPercentage(0);
    marker_->applyHidden(false);
}

void Thermometer::atMouth() {
    if (voicePlayed_ == 0) {
        VYNSound::playEffect("ahh temperature.mp3");
        voicePlayed_ = 1;
    }
    room_.stopFollowing();
    marker_->applyHidden(true);
    thermometer_->imageChange("Thermometer_Use_0.png");
    thermometer_->applyPosition(target_);
    showBar(true);
    Thermometer_Animation();
}

void Thermometer::drop() {
    Thermometer_State = 0;
    thermometer_->stopAllActions();
    marker_->stopAllActions();
    marker_->applyHidden(true);
    Thermometer_Hide();
}

void Thermometer::Thermometer_Animation() {
    playLoop("thermometer.mp3");
    thermometer_->applyAction(ToolRoom::frames("Thermometer_Use_%d.png", 1, 5, kFrameSeconds));
    readingTaken_ = true;
    bar_->runAction(stage::ProgressFromTo::create(kReadingSeconds, 0, kReadingPercent));
    VYNTimer::VYNScheduleOnce(this, &Thermometer::Thermometer_Hide, kHideAfter);
}

void Thermometer::Thermometer_Hide(float) {
    // Also ends the looping "thermometer.mp3".
    VYNSound::stopAllEffects();
    showBar(false);
    if (readingTaken_ && !completionShown_ && !Injury_Complete[tool_]) {
        room_.tools().completeStep(record_);
        completionShown_ = true;
    }
    thermometer_->stopAllActions();
    const stage::Point slot = room_.at(kSlot.x, kSlot.y);
    thermometer_->applyAction(VYNSequence::applySequence(
        VYNMoveTo::applyMove(kReturnSeconds, slot.x, slot.y), VYNHide::create(),
        stage::Place::create(room_.at(VYNLayout::kParkedFar, VYNLayout::kParkedFar)),
        VYNCallFunc::create(this, &Thermometer::Thermometer_MenuHide), nullptr));
}

void Thermometer::Thermometer_MenuHide() {
    thermometer_->imageChange("Thermometer_Move.png");
    room_.tools().finish(record_);
}
