// The injection, in the order of its life cycle:
//   create                      syringe, medicine, plunger, needle probe, the
//                               mark in the right hand, the plunger target
//   Injection_Action            pick-up from slot 5
//   inArm / drop                the needle meets the mark; back to the panel
//   takePlunger, push           twelve moves straight up inject
//   Injection_Hide              the syringe leaves, the step completed once
//   Injection_MenuHide          the slot and the room as before
#include "Injection.h"

#include <cmath>

#include "GameState.h"
#include "PatientCharacter.h"
#include "ToolLifeCycle.h"
#include "VYNCallFunc.h"
#include "VYNFadeOut.h"
#include "VYNImage.h"
#include "VYNLayout.h"
#include "VYNSequence.h"
#include "VYNSound.h"
#include "stage/action/Place.h"

namespace {

// Layout units.
const stage::Point kParked{VYNLayout::kParked, VYNLayout::kParked};
const stage::Point kHandParkedOnArm{VYNLayout::kParkedFar, VYNLayout::kParkedFar};
const stage::Point kHandParked{VYNLayout::kParkedFar, VYNLayout::kParkedFarthest};
const stage::Point kSyringeSlot{652, 281};
const stage::Point kMedicineSlot{652, 343};
const stage::Point kPlungerSlot{652, 276};
// While carried, from the finger: medicine above, plunger just below, the
// needle's probe at the tip.
const float kMedicineAbove = 62;
const float kPlungerBelow = 5;
const float kNeedleAbove = 130;
const float kPlungerTargetBelow = 110;
// The plunger injects once it has been pushed to this height.
const float kPlungerFullY = 435;
const float kPushStep = 3;
// How far sideways a push may go, design points.
const float kPushWobble = 2;
const float kMedicineShrinkPerPush = 0.05f;

const float kNeedleProbeScale = 1.4f;   // × layout scale
const float kPlungerTargetScale = 1.2f;  // × layout scale
const float kMarkFadeSeconds = 5.0f;
const float kTiredFaceSeconds = 1.0f;
const float kWeirdFaceSeconds = 0.5f;

// The mark sits at (content width / a, content height / b) of the right hand.
struct MarkRatio {
    float a, b;
};
MarkRatio markRatio() {
    switch (Character_Selected) {
        case 3: return {2.9f, 1.45f};
        case 4: return {2.4f, 1.5f};
        default: return {2.6f, 1.6f};
    }
}

// Where the pointer hand shows the arm, and where syringe, medicine and
// plunger wait in it, by patient.
struct InArm {
    stage::Point hand, syringe, medicine, plunger;
};
const InArm kInArmBoy{{425, 489}, {426, 405}, {426, 464}, {426, 403}};
const InArm kInArmPatient2{{449, 488}, {446, 405}, {446, 464}, {446, 403}};
const InArm kInArm{{440, 498}, {446, 405}, {446, 464}, {446, 403}};
const InArm& inArmPlaces() {
    if (Character_Selected == 3) return kInArmBoy;
    if (Character_Selected == 2) return kInArmPatient2;
    return kInArm;
}

}  // namespace

void Injection::build() {
    Injection_State = 0;
    injected_ = false;
    syringe_ = room_.addStretched("Injection_1.png", kParked.x, kParked.y, 11);
    medicine_ = room_.addStretched("Injection_2.png", kParked.x, kParked.y, 10);
    medicine_->applyAnchorPoint(0.5f, 0.75f);
    plunger_ = room_.addStretched("Injection_3.png", kParked.x, kParked.y, 10);

    needle_ = room_.addStretched("hidden.png", kParked.x, kParked.y, 0);
    needle_->applyScale(kNeedleProbeScale * room_.u());
    needle_->applyHidden(true);

    mark_ = VYNImage::imageAdd("Injection_Injury.png");
    VYNImage* hand = room_.patient()->part(CharacterPart::HandR);
    if (hand) {
        const MarkRatio r = markRatio();
        mark_->applyPosition(hand->fetchWidth() / r.a, hand->fetchHeight() / r.b);
        hand->addChild(mark_, 0);
    }
    mark_->applyHidden(true);

    plungerTarget_ = room_.addStretched("hidden.png", kParked.x, kParked.y, 0);
    plungerTarget_->applyScale(kPlungerTargetScale * room_.u());
    plungerTarget_->applyHidden(true);

    const float sy = room_.sy();
    ToolRecord row = room_.toolRow("injection", tool_, &Injection_State);
    row.sprites = {syringe_, medicine_, plunger_};
    row.carryOffsets = {stage::Point(), stage::Point(0, kMedicineAbove * sy), stage::Point(0, -kPlungerBelow * sy)};
    row.probe = needle_;
    row.probeOffset = stage::Point(0, kNeedleAbove * sy);
    row.target = mark_;
    row.hit = ToolHit::TargetPointInProbe;
    row.touchesOffDuringUse = false;
    row.reaction = &PatientCharacter::tiredExpression;
    row.reactionReturn = kTiredFaceSeconds;
    row.pickedUp = [this] { Injection_Action(); };
    row.used = [this] { inArm(); };
    row.givenBack = [this] { drop(); };
    row.route = 1;
    row.began = [this](const stage::Point& touch) { takePlunger(touch); };
    row.moved = [this](const stage::Point& touch, const stage::Point& previous) {
        room_.tools().carry(record_, touch);
        if (Injection_State == 3) push(previous, touch);
    };
    record_ = room_.tools().add(row);
}

void Injection::Injection_Action() {
    syringe_->applyHidden(false);
    medicine_->applyHidden(false);
    plunger_->applyHidden(false);
    syringe_->setPosition(room_.at(kSyringeSlot.x, kSyringeSlot.y));
    medicine_->setPosition(room_.at(kMedicineSlot.x, kMedicineSlot.y));
    plunger_->setPosition(room_.at(kPlungerSlot.x, kPlungerSlot.y));
    // A previous injection shrank it.
    medicine_->applyScaleX(room_.sx());
    medicine_->applyScaleY(room_.sy());

    const stage::Point& hand = inArmPlaces().hand;
    room_.placePointerHand(hand.x, hand.y);
}

void Injection::inArm() {
    const float sy = room_.sy();
    room_.placePointerHand(kHandParkedOnArm.x, kHandParkedOnArm.y);
    syringe_->imageChange("Injection_1_Use.png");
    const InArm& at = inArmPlaces();
    syringe_->setPosition(room_.at(at.syringe.x, at.syringe.y));
    medicine_->setPosition(room_.at(at.medicine.x, at.medicine.y));
    plunger_->setPosition(room_.at(at.plunger.x, at.plunger.y));
    plungerTarget_->applyPosition(plunger_->fetchPositionX(), plunger_->fetchPositionY() - kPlungerTargetBelow * sy);
}

void Injection::takePlunger(const stage::Point& touch) {
    if (Injection_State == 2 && plungerTarget_->boundingBox().containsPoint(touch)) Injection_State = 3;
}

void Injection::push(const stage::Point& previous, const stage::Point& current) {
    // A move that a person would call straight up pushes: it rises, and it
    // goes sideways by no more than a wobbling finger does (kPushWobble
    // design points) and by less than it rises, so a 45° swipe does not.
    const float rise = current.y - previous.y;
    const float sideways = std::fabs(current.x - previous.x);
    if (rise <= 0 || sideways > kPushWobble || sideways >= rise) return;
    const float sy = room_.sy();
    if (plunger_->fetchPositionY() >= kPlungerFullY * sy) {
        injected_ = true;
        room_.patient()->showReaction(&PatientCharacter::WeiredExpression, kWeirdFaceSeconds);
        mark_->applyAlpha(255);
        mark_->applyHidden(false);
        mark_->stopAllActions();
        mark_->applyAction(VYNFadeOut::applyFadeOut(kMarkFadeSeconds));
        VYNSound::playEffect("injection.mp3");
        medicine_->applyHidden(true);
        Injection_State = 4;
        Injection_Hide();
    }
    plunger_->applyPositionY(plunger_->fetchPositionY() + kPushStep * sy);
    medicine_->applyScaleY(medicine_->fetchScaleY() - kMedicineShrinkPerPush * sy);
}

void Injection::drop() {
    room_.placePointerHand(kHandParked.x, kHandParked.y);
    Injection_Hide();
}

void Injection::Injection_Hide() {
    room_.stopFollowing();
    if (injected_ && Injection_Done == 0 && !Injury_Complete[tool_]) {
        VYNSound::playEffect("i hope it helps me.mp3");
        room_.tools().completeStep(record_);
        Injection_Done = 1;
    }
    room_.placePointerHand(kHandParked.x, kHandParked.y);

    syringe_->stopAllActions();
    medicine_->stopAllActions();
    plunger_->stopAllActions();
    const stage::Point parked = room_.at(kParked.x, kParked.y);
    syringe_->applyAction(VYNSequence::applyWithTwoActions(
        stage::Place::create(parked), VYNCallFunc::create(this, &Injection::Injection_MenuHide)));
    medicine_->setPosition(parked);
    plunger_->setPosition(parked);
}

void Injection::Injection_MenuHide() {
    syringe_->imageChange("Injection_1.png");
    room_.tools().finish(record_);
}
