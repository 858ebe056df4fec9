// The blood-pressure machine, in the order of its life cycle:
//   create, useProbe                machine and bulb parked, arm target, its tool row
//   BloodPressure_Action            pick-up from slot 4, the bulb upright
//   onArm / drop                    the probe meets the arm; back to the panel
//   BloodPressure_Animation         pumping for 4 s
//   BloodPressure_Animation_Complete  the step completed once, the way back
//   BloodPressure_Hide              the slot and the room as before
#include "BloodPressure.h"

#include "GameState.h"
#include "PatientCharacter.h"
#include "ToolLifeCycle.h"
#include "VYNCallFunc.h"
#include "VYNDelayTime.h"
#include "VYNHide.h"
#include "VYNImage.h"
#include "VYNLayout.h"
#include "VYNMoveTo.h"
#include "VYNRepeatForever.h"
#include "VYNRotateBy.h"
#include "VYNSequence.h"
#include "VYNSound.h"
#include "VYNTimer.h"
#include "stage/action/Animate.h"
#include "stage/action/Place.h"

namespace {

// Layout units.
const stage::Point kSlot{661, 397};
// kSlot plus kBulbOffset: 661 - 42 = 619 and 397 + 112 = 509. Change the three together, or the
// bulb will drift away from the machine on the way back.
const stage::Point kBulbSlot{619, 509};
const stage::Point kArm{440, 468};
// Where the machine settles: the boy (3) lies lower.
const stage::Point kOnArmBoy{436, 454};
const stage::Point kOnArm{440, 468};
// The bulb's offset from the machine.
const stage::Point kBulbOffset{-42, 112};

const float kFrameSeconds = 0.3f;
// Pause and turn make one round of 0.3 + 0.2 = 0.5 s, so the 4 s measurement has time for about
// eight turns, 80° in all.
const float kBulbPause = 0.3f;
const float kBulbTurnSeconds = 0.2f;
const float kBulbTurn = 10;
const float kMeasureSeconds = 4.0f;
const float kReturnSeconds = 0.2f;
const float kConfusedFaceSeconds = 1.0f;
const float kSadFaceSeconds = 4.0f;

}  // namespace

void BloodPressure::build() {
    BloodPressure_State = 0;
    measured_ = false;
    completionShown_ = false;
    const float parked = VYNLayout::kParkedFar;
    machine_ = room_.addStretched("Blood-Pressure-Machine-Use-1.png", parked, parked, 20);
    // Positions set on the machine refer to this point of the picture, right of its middle, so
    // changing it shifts the picture against the finger, the arm and the bulb.
    machine_->applyAnchorPoint(0.7f, 0.4f);
    bulb_ = room_.addStretched("Blood-Pressure-Machine-Use-3.png", parked, parked, 20);
    target_ = room_.addStretched("hidden.png", kArm.x, kArm.y, 0);
    target_->applyHidden(true);

    ToolRecord row = room_.toolRow("blood-pressure machine", tool_, &BloodPressure_State);
    row.sprites = {machine_, bulb_};
    // Offsets are in design points, so the layout offset is scaled by sx and sy. The machine
    // itself sits right at the touch point, and bulbBy must use the same offset as here.
    row.carryOffsets = {stage::Point(), stage::Point(kBulbOffset.x * room_.sx(), kBulbOffset.y * room_.sy())};
    row.target = target_;
    row.hit = ToolHit::BoxesMeet;
    row.touchesOffDuringUse = true;
    row.reaction = &PatientCharacter::ConfusedExpression;
    row.reactionReturn = kConfusedFaceSeconds;
    row.pickedUp = [this] { BloodPressure_Action(); };
    row.used = [this] { onArm(); };
    row.givenBack = [this] { drop(); };
    row.route = 4;
    // The index is kept because the later calls to the life cycle name this tool by it. The row
    // goes in without a probe; useProbe supplies it.
    record_ = room_.tools().add(row);
}

// Changes the row already in the table, so build must have run first, and a pick-up should not
// come before this call.
void BloodPressure::useProbe(VYNImage* probe) { room_.tools().tool(record_).probe = probe; }

stage::Point BloodPressure::bulbBy(const stage::Point& machine) const {
    return stage::Point(machine.x + kBulbOffset.x * room_.sx(), machine.y + kBulbOffset.y * room_.sy());
}

void BloodPressure::BloodPressure_Action() {
    // A way back still running would hide the machine in the hand.
    machine_->stopAllActions();
    bulb_->stopAllActions();
    // The turns of a measurement add up and stopping them leaves the bulb tilted, so the angle is
    // set back here.
    bulb_->applyRotation(0);
    machine_->applyHidden(false);
    bulb_->applyHidden(false);
    machine_->setPosition(room_.at(kSlot.x, kSlot.y));
    bulb_->setPosition(bulbBy(machine_->fetchPosition()));
}

void BloodPressure::onArm() {
    machine_->stopAllActions();
    // The arm target stays at kArm for every character; only the resting place differs, 14 units
    // in y for character 3.
    const stage::Point& settle = Character_Selected == 3 ? kOnArmBoy : kOnArm;
    machine_->setPosition(room_.at(settle.x, settle.y));
    // Must follow the machine's move, since the bulb's place is worked out from where the machine
    // now is.
    bulb_->setPosition(bulbBy(machine_->fetchPosition()));
    BloodPressure_Animation();
}

void BloodPressure::drop() {
    machine_->stopAllActions();
    bulb_->stopAllActions();
    // The state turns idle before the slide starts, while finish waits for the end of the slide in
    // BloodPressure_Hide.
    BloodPressure_State = 0;
    sendBack();
}

void BloodPressure::BloodPressure_Animation() {
    playLoop("blood pressure.mp3");
    machine_->applyAction(VYNRepeatForever::applyRepeatForever(
        ToolRoom::frames("Blood-Pressure-Machine-Use-%d.png", 1, 2, kFrameSeconds)));
    bulb_->applyAction(VYNRepeatForever::applyRepeatForever(VYNSequence::applyWithTwoActions(
        VYNDelayTime::applyDelayTime(kBulbPause), VYNRotateBy::applyRotate(kBulbTurnSeconds, kBulbTurn))));
    // Both loops above repeat without end and can't signal a finish, so a timer closes the
    // measurement.
    VYNTimer::VYNScheduleOnce(this, &BloodPressure::BloodPressure_Animation_Complete, kMeasureSeconds);
    room_.patient()->showReaction(&PatientCharacter::SadExpression, kSadFaceSeconds);
    measured_ = true;
}

void BloodPressure::BloodPressure_Animation_Complete(float) {
    // Ends the pumping loop. It has to come before the voice line below, which it would otherwise
    // cut off.
    VYNSound::stopAllEffects();
    // A second measurement finds completionShown_ set, and a step already ticked finds its
    // Injury_Complete flag set; both skip the voice and the tick and just send the machine back.
    if (!completionShown_ && measured_ && !Injury_Complete[tool_]) {
        VYNSound::playEffect("its bit higher.mp3");
        room_.tools().completeStep(record_);
        completionShown_ = true;
    }
    // Without this the pictures would go on changing and the bulb turning during the way back.
    machine_->stopAllActions();
    bulb_->stopAllActions();
    sendBack();
}

void BloodPressure::sendBack() {
    const stage::Point slot = room_.at(kSlot.x, kSlot.y);
    const stage::Point bulbSlot = room_.at(kBulbSlot.x, kBulbSlot.y);
    const stage::Point parked = room_.at(VYNLayout::kParkedFar, VYNLayout::kParkedFar);
    // Hiding comes before parking, so the jump to the far place is not seen. Only the machine's
    // sequence carries the callback, so finish is called once for the pair; the bulb's move takes
    // the same 0.2 s. The closing nullptr ends the argument list.
    machine_->applyAction(VYNSequence::applySequence(
        VYNMoveTo::applyMove(kReturnSeconds, slot.x, slot.y), VYNHide::create(),
        VYNCallFunc::create(this, &BloodPressure::BloodPressure_Hide), stage::Place::create(parked), nullptr));
    bulb_->applyAction(VYNSequence::applySequence(VYNMoveTo::applyMove(kReturnSeconds, bulbSlot.x, bulbSlot.y),
                                                  VYNHide::create(), stage::Place::create(parked), nullptr));
}

void BloodPressure::BloodPressure_Hide() { room_.tools().finish(record_); }
