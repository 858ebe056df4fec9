// The ECG machine, in the order of its life cycle:
//   create                      monitor off the left edge, lead, chest target, probe
//   introduce, ECGMachine_Action  pick-up from slot 3 (the voice line once per visit)
//   carry / atChest / drop      the lead follows up to x = 700; the probe meets the chest
//   ECGMachine_Animation        the monitor slides in and beats
//   ECGMachine_Animation_stop   the monitor slides out, the step completed once
//   ECGMachine_MenuHide         the slot and the room as before
#include "ECGMachine.h"

#include "GameState.h"
#include "PatientCharacter.h"
#include "ToolLifeCycle.h"
#include "VYNCallFunc.h"
#include "VYNHide.h"
#include "VYNImage.h"
#include "VYNLayout.h"
#include "VYNMoveTo.h"
#include "VYNRepeatForever.h"
#include "VYNSequence.h"
#include "VYNSound.h"
#include "VYNTimer.h"
#include "stage/action/Animate.h"
#include "stage/action/Place.h"

namespace {

// Layout units.
const stage::Point kMonitorOff{-1188, 470};
const stage::Point kTraceOff{-1152, 470};
// Level with kTraceOn, so the trace slides out without a change of height. Only a slide in from
// kTraceOff, the place given by build, also moves it by 2 units in y.
const stage::Point kTraceOffAfterUse{-1152, 472};
const stage::Point kMonitorOn{188, 470};
const stage::Point kTraceOn{158, 472};
const stage::Point kChest{371, 385};
const stage::Point kSlot{665, 496};
// The pointer hand shows the chest while the lead is out.
const stage::Point kHandAtChest{352, 504};
const stage::Point kHandParked{VYNLayout::kParkedFar, VYNLayout::kParkedFarthest};
// The lead goes no further right than this; the finger may.
const float kLeadMaxX = 700;

const float kSlideSeconds = 0.2f;
// Two pictures of 0.5 s make a beat of 1 s, so the 3 s measurement spans three beats.
const float kTraceFrameSeconds = 0.5f;
const float kMeasureSeconds = 3.0f;
const float kWeirdFaceSeconds = 1.0f;
const float kSadFaceSeconds = 3.0f;

}  // namespace

void ECGMachine::build() {
    ECGMachine_State = 0;
    measured_ = false;
    completionShown_ = false;
    voicePlayed_ = 0;
    const float parked = VYNLayout::kParked;
    monitorBack_ = room_.addStretched("Ecg-Machin-Use-2.png", kMonitorOff.x, kMonitorOff.y, 0);
    monitorFront_ = room_.addStretched("Ecg-Machin-Use-1.png", kMonitorOff.x, kMonitorOff.y, 0);
    trace_ = room_.addStretched("Ecg-Machin_3.png", kTraceOff.x, kTraceOff.y, 0);
    lead_ = room_.addStretched("Ecg-Machin-Use.png", parked, parked, 10);
    // The anchor lies near the right edge, so nearly the whole lead extends to the left of the
    // finger.
    lead_->applyAnchorPoint(0.94f, 0.48f);
    target_ = room_.addStretched("hidden.png", kChest.x, kChest.y, 0);
    target_->applyHidden(true);
    // The probe is a node of its own, so it can follow the finger past the point where the lead
    // stops.
    probe_ = room_.addStretched("hidden.png", parked, parked, 0);
    probe_->applyHidden(true);

    ToolRecord row = room_.toolRow("ECG machine", tool_, &ECGMachine_State);
    row.sprites = {lead_};
    row.carryOffsets = {stage::Point()};
    row.probe = probe_;
    row.target = target_;
    row.hit = ToolHit::BoxesMeet;
    row.touchesOffDuringUse = true;
    row.reaction = &PatientCharacter::WeiredExpression;
    row.reactionReturn = kWeirdFaceSeconds;
    row.pickedUp = [this] { ECGMachine_Action(); };
    row.used = [this] { atChest(); };
    row.givenBack = [this] { drop(); };
    row.route = 2;
    // The voice line comes before the pick-up's click.
    row.beforePickUp = [this] { introduce(); };
    // Setting this hook replaces the life cycle's own carry. It is called on every touch move, so
    // the state check keeps an idle or measuring lead from being dragged along.
    row.moved = [this](const stage::Point& touch, const stage::Point&) {
        if (ECGMachine_State == 1) carry(touch);
    };
    record_ = room_.tools().add(row);
}

void ECGMachine::introduce() {
    // Only build resets voicePlayed_, so later pick-ups in the same room stay silent.
    if (voicePlayed_ != 0) return;
    VYNSound::playEffect("lets check the heart beat.mp3");
    voicePlayed_ = 1;
}

void ECGMachine::ECGMachine_Action() {
    // A way back that has not finished would otherwise park and hide the lead just picked up.
    lead_->stopAllActions();
    lead_->applyHidden(false);
    room_.placePointerHand(kHandAtChest.x, kHandAtChest.y);
    lead_->setPosition(room_.at(kSlot.x, kSlot.y));
}

void ECGMachine::carry(const stage::Point& touch) {
    // Beyond the limit x keeps its last value and is not set to the limit: at sx 1, a finger going
    // from 690 to 730 leaves the lead at 690, while y still follows and the probe goes to 730.
    if (touch.x < kLeadMaxX * room_.sx()) lead_->applyPositionX(touch.x);
    lead_->applyPositionY(touch.y);
    probe_->applyPosition(touch.x, touch.y);
    // Tested after the probe has moved, so the current touch decides. On a hit, use leads to
    // atChest through the row's `used` hook.
    if (room_.tools().reached(record_)) room_.tools().use(record_);
}

void ECGMachine::atChest() {
    room_.placePointerHand(kHandParked.x, kHandParked.y);
    lead_->stopAllActions();
    lead_->applyPosition(target_);
    ECGMachine_Animation();
}

void ECGMachine::drop() {
    // The state is idle at once; finish follows from ECGMachine_MenuHide, at the end of the lead's
    // sequence.
    ECGMachine_State = 0;
    room_.placePointerHand(kHandParked.x, kHandParked.y);
    sendLeadAway();
}

void ECGMachine::ECGMachine_Animation() {
    playLoop("heart beat.mp3");
    room_.patient()->part(CharacterPart::EyeWhiteL)->stopAllActions();
    room_.patient()->part(CharacterPart::EyeWhiteR)->stopAllActions();
    room_.patient()->showReaction(&PatientCharacter::SadExpression, kSadFaceSeconds);

    // A slide out left from an earlier measurement would pull against the slide in, so all three
    // pictures are stopped first.
    monitorBack_->stopAllActions();
    monitorFront_->stopAllActions();
    trace_->stopAllActions();
    // The frame loop and the move below run on the trace side by side: one changes its picture,
    // the other its position.
    trace_->applyAction(
        VYNRepeatForever::applyRepeatForever(ToolRoom::frames("Ecg-Machin_%d.png", 3, 4, kTraceFrameSeconds)));
    const stage::Point on = room_.at(kMonitorOn.x, kMonitorOn.y);
    const stage::Point traceOn = room_.at(kTraceOn.x, kTraceOn.y);
    monitorFront_->applyAction(VYNMoveTo::applyMove(kSlideSeconds, on.x, on.y));
    monitorBack_->applyAction(VYNMoveTo::applyMove(kSlideSeconds, on.x, on.y));
    trace_->applyAction(VYNMoveTo::applyMove(kSlideSeconds, traceOn.x, traceOn.y));
    // The time starts together with the slide, so the monitor stands in place for about 3 - 0.2 =
    // 2.8 s.
    VYNTimer::VYNScheduleOnce(this, &ECGMachine::ECGMachine_Animation_stop, kMeasureSeconds);
}

void ECGMachine::ECGMachine_Animation_stop(float) {
    room_.stopFollowing();
    // Ends the looping heartbeat.
    VYNSound::stopAllEffects();

    // Also ends the trace's endless frame loop, which would otherwise go on out of sight.
    monitorFront_->stopAllActions();
    monitorBack_->stopAllActions();
    trace_->stopAllActions();
    const stage::Point off = room_.at(kMonitorOff.x, kMonitorOff.y);
    const stage::Point traceOff = room_.at(kTraceOffAfterUse.x, kTraceOffAfterUse.y);
    monitorFront_->applyAction(VYNMoveTo::applyMove(kSlideSeconds, off.x, off.y));
    monitorBack_->applyAction(VYNMoveTo::applyMove(kSlideSeconds, off.x, off.y));
    trace_->applyAction(VYNMoveTo::applyMove(kSlideSeconds, traceOff.x, traceOff.y));

    ECGMachine_State = 0;
    measured_ = true;
    // Sets the lead back to the stretched scale it got from addStretched, ready for the next
    // pick-up.
    lead_->applyScaleX(room_.sx());
    lead_->applyScaleY(room_.sy());
    sendLeadAway();

    // Runs after each measurement but ticks the step once: completionShown_ blocks repeats, and
    // Injury_Complete blocks a step that was already done. It comes after stopAllEffects, so a
    // sound started by completeStep is not cut off.
    if (!completionShown_ && measured_ && !Injury_Complete[tool_]) {
        room_.tools().completeStep(record_);
        completionShown_ = true;
    }
}

void ECGMachine::sendLeadAway() {
    lead_->stopAllActions();
    // There is no move here, unlike the blood-pressure machine: the lead jumps to its parking
    // place, is hidden, and only then does the callback report the finish. drop and the end of a
    // measurement share this path, so both reach finish the same way.
    lead_->applyAction(VYNSequence::applySequence(
        stage::Place::create(room_.at(VYNLayout::kParkedFar, VYNLayout::kParkedFar)), VYNHide::create(),
        VYNCallFunc::create(this, &ECGMachine::ECGMachine_MenuHide), nullptr));
}

void ECGMachine::ECGMachine_MenuHide() {
    room_.placePointerHand(kHandParked.x, kHandParked.y);
    room_.tools().finish(record_);
}
