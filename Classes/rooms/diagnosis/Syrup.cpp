// The syrup, in the order of its life cycle:
//   create                        spoon and dose parked, its tool row
//   Syrup_Action                  pick-up from slot 2
//   carrying / atLips / drop      the lips cough; the dose meets the lips
//   Syrup_animation, Syrup_Sound  tipping and swallowing
//   Syrup_Animation_Complete      back to the panel, the step completed once
#include "Syrup.h"

#include "GameState.h"
#include "PatientCharacter.h"
#include "ToolLifeCycle.h"
#include "VYNCallFunc.h"
#include "VYNImage.h"
#include "VYNLayout.h"
#include "VYNMoveTo.h"
#include "VYNScaleTo.h"
#include "VYNSequence.h"
#include "VYNSound.h"
#include "VYNSpawn.h"
#include "VYNString.h"
#include "stage/action/RotateTo.h"
#include "stage/base/String.h"

namespace {

// Layout units.
const stage::Point kSpoonSlot{645, 643};
const stage::Point kDoseSlot{584, 643};
// While carried the dose stays this far left of the spoon, at the finger's height.
const float kDoseLeftOfSpoon = 61;
const float kSpoonAtLipsX = 445;
const float kDoseAtLipsX = 384;

// Heights by patient: the boy (3) lies lower than the girls.
struct DoseHeights {
    float atLips;                // spoon and dose when the dose meets the lips
    stage::Point spoonTipped;    // spoon's end while tipping
    stage::Point doseTipped;     // dose after tipping
    stage::Point doseSwallowed;  // dose's final place
};
const DoseHeights kBoy{603, {433, 643}, {379, 613}, {350, 610}};
const DoseHeights kGirl{623, {433, 663}, {379, 633}, {350, 625}};
const DoseHeights& heights() { return Character_Selected == 3 ? kBoy : kGirl; }

const float kTipSeconds = 1.0f;
const float kSpoonAngle = -30;
const float kDoseAngle = -40;
const float kShrinkSeconds = 0.8f;
const float kSwallowSeconds = 0.5f;

}  // namespace

void Syrup::build() {
    Syrup_State = 0;
    dosed_ = false;
    firstDose_ = false;
    const float parked = VYNLayout::kParkedFar;
    spoon_ = room_.addStretched("Medicine_Spoon.png", parked, parked, 20);
    dose_ = room_.addStretched("Medicine_Syrup.png", parked, parked, 21);

    ToolRecord row = room_.toolRow("syrup", tool_, &Syrup_State);
    row.sprites = {spoon_};
    row.carryOffsets = {stage::Point()};
    row.probe = dose_;
    row.probeOffset = stage::Point(-kDoseLeftOfSpoon * room_.sx(), 0);
    row.target = room_.patient()->part(CharacterPart::Lips);
    row.hit = ToolHit::BoxesMeet;
    row.touchesOffDuringUse = false;
    row.reaction = nullptr;
    row.pickedUp = [this] { Syrup_Action(); };
    row.used = [this] { atLips(); };
    row.givenBack = [this] { drop(); };
    row.route = 3;
    row.moved = [this](const stage::Point& touch, const stage::Point&) {
        if (Syrup_State == 1) carrying();
        room_.tools().carry(record_, touch);
    };
    record_ = room_.tools().add(row);
}

void Syrup::showLips(const char* format) {
    VYNImage* lips = room_.patient()->part(CharacterPart::Lips);
    if (lips) lips->imageChange(VYNString::fetchstring(VYNString::stringWithFormat(format, Character_Selected)));
}

void Syrup::Syrup_Action() {
    spoon_->applyRotation(0);
    dose_->applyRotation(0);
    // The previous dose shrank to nothing.
    dose_->applyScaleX(room_.sx());
    dose_->applyScaleY(room_.sy());
    spoon_->applyHidden(false);
    dose_->applyHidden(false);
    spoon_->stopAllActions();
    dose_->stopAllActions();
    spoon_->setPosition(room_.at(kSpoonSlot.x, kSpoonSlot.y));
    dose_->setPosition(room_.at(kDoseSlot.x, kDoseSlot.y));
}

void Syrup::carrying() { showLips("char%d_cough_1.png"); }

void Syrup::atLips() {
    const float y = heights().atLips * room_.sy();
    spoon_->applyPosition(kSpoonAtLipsX * room_.sx(), y);
    dose_->applyPosition(kDoseAtLipsX * room_.sx(), y);
    Syrup_animation();
}

void Syrup::drop() {
    spoon_->stopAllActions();
    dose_->stopAllActions();
    Syrup_State = 0;
    Syrup_Animation_Complete();
}

void Syrup::Syrup_animation() {
    const DoseHeights& h = heights();
    const stage::Point spoonEnd = room_.at(h.spoonTipped.x, h.spoonTipped.y);
    spoon_->applyAction(VYNSpawn::applyWithTwoActions(VYNMoveTo::applyMove(kTipSeconds, spoonEnd.x, spoonEnd.y),
                                                      stage::RotateTo::create(kTipSeconds, kSpoonAngle)));

    const stage::Point doseEnd = room_.at(h.doseTipped.x, h.doseTipped.y);
    const stage::Point swallowed = room_.at(h.doseSwallowed.x, h.doseSwallowed.y);
    dose_->applyAction(VYNSequence::applySequence(
        VYNSpawn::applyWithTwoActions(VYNMoveTo::applyMove(kTipSeconds, doseEnd.x, doseEnd.y),
                                      stage::RotateTo::create(kTipSeconds, kDoseAngle)),
        VYNCallFunc::create(this, &Syrup::Syrup_Sound),
        VYNSpawn::applyWithTwoActions(VYNScaleTo::applyScale(kShrinkSeconds, 0),
                                      VYNMoveTo::applyMove(kSwallowSeconds, swallowed.x, swallowed.y)),
        VYNCallFunc::create(this, &Syrup::Syrup_Animation_Complete), nullptr));

    if (!dosed_) firstDose_ = true;
    dosed_ = true;
}

void Syrup::Syrup_Sound() { VYNSound::playEffect("cyrup.mp3"); }

void Syrup::Syrup_Animation_Complete() {
    // Hides and parks spoon and dose, the slot's own picture, the hint
    // folded, the next button and the random faces back.
    room_.tools().finish(record_);
    dose_->applyHidden(true);
    dose_->setPosition(room_.at(VYNLayout::kParkedFar, VYNLayout::kParkedFar));
    if (firstDose_ && !Injury_Complete[tool_]) {
        room_.tools().completeStep(record_);
        firstDose_ = false;
    }
    showLips("char%d_lips_14.png");
}
