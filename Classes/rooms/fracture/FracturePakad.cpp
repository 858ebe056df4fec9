/*
 * Carries the pakad to the broken bone ends, rests it there until it is tapped, then swaps the
 * ends for the set joint. Pakad_Create gives the room's tool table a row of callbacks: moves lead
 * to Pakad_Carry, a touch on the resting tool to Pakad_Squeeze, and the end of that animation to
 * Pakad_Change_image. Pakad_State tells where the tool is, while pakadStep runs 0, 1, 2, 10 and
 * lets each stage start only from the one before.
 */
#include "FracturePakad.h"

#include "FractureInjury.h"
#include "FractureXray.h"
#include "GameState.h"
#include "PatientCharacter.h"
#include "FractureTools.h"
#include "ToolLifeCycle.h"
#include "VYNArray.h"
#include "VYNFrameAnimation.h"
#include "VYNImage.h"
#include "VYNPerPatient.h"
#include "VYNSound.h"
#include "VYNString.h"
#include "stage/action/Animate.h"
#include "stage/action/CallFunc.h"
#include "stage/action/Sequence.h"

using namespace stage;

namespace {

const Point kSlot{288, 185};
// Patient 3 gets (275, 461), 4 units less in x and 18 less in y than the others.
const VYNPerPatient<Point> kBoneEnds = VYNPerPatient<Point>::all({279, 479}).with({3}, {275, 461});
// Each frame of the squeeze, seconds.
const float kSqueezeFrame = 0.2f;

}  // namespace

void FracturePakad::Pakad_Create() {
    const VYNLayout& layout = room_.layout();
    pakad_ = layout.place(
        &room_.layer(),
        VYNPlacement{"Plucker_Bone_1.png", VYNLayout::kParked, VYNLayout::kParked, VYNFit::stretched(), {0.5f, 0.55f}});
    room_.layer().reorderChild(pakad_, 200);
    const Point zone = kBoneEnds[Character_Selected];
    zone_ = layout.place(&room_.layer(), VYNPlacement{"hidden.png", zone.x, zone.y, VYNFit::stretched()});
    zone_->applyHidden(true);
    tip_ = layout.place(&room_.layer(),
                        VYNPlacement{"hidden.png", VYNLayout::kParkedFar, VYNLayout::kParkedFar, VYNFit::stretched()});
    tip_->applyHidden(true);
    Pakad_State = 0;

    ToolRecord record = room_.slotToolRow("pakad", tool_, &Pakad_State, pakad_, tip_, kSlot);
    record.target = zone_;
    record.reaction = &PatientCharacter::tiredExpression;
    record.randomExpressionAgain = 15.0f;
    record.unlocked = [] { return Plucker_Tool_Completed; };
    // Laid on the bone ends, a tap on it squeezes.
    record.began = [this](const Point&) {
        if (waitingForSqueeze()) Pakad_Squeeze();
    };
    record.moved = [this](const Point&, const Point&) {
        // Once laid down the state is 2, so later moves of the same touch no longer drag it off
        // the bone.
        if (Pakad_State == 1) Pakad_Carry();
    };
    // Picked up, it shows open again at its slot.
    record.pickedUp = [this, show = record.pickedUp] {
        pakad_->imageChange("Plucker_Bone_1.png");
        // The row's own handler, copied into the capture before this one replaces it; without this
        // call its work would be lost.
        show();
    };
    record_ = room_.tools().add(record);
}

// Carried, state 1: laid on the bone ends it stays there (state 2).
void FracturePakad::Pakad_Carry() {
    room_.tools().follow(record_, room_.touchPoint());
    // Needs the X-ray locked on the fracture (state 2); step 0 lets the pakad be laid down only
    // once.
    if (room_.tools().reached(record_) && pakadStep == 0 && xray_.Xray_State == 2 && Plucker_Tool_Completed &&
        !Pakkad_Tool_Completed) {
        Pakad_State = 2;
        pakadStep = 1;
        pakad_->setPosition(zone_->getPosition());
    }
}

bool FracturePakad::waitingForSqueeze() const {
    return pakad_->boundingBox().containsPoint(room_.touchPoint()) && Pakad_State == 2 && pakadStep == 1;
}

void FracturePakad::Pakad_Squeeze() {
    // Leaving step 1 at once makes waitingForSqueeze false, so a second tap cannot start another
    // squeeze.
    pakadStep = 2;
    VYNSound::playEffect("plier.mp3");
    VYNArray* frames = VYNArray::setObjects(VYNString::stringWithFormat("Plucker_Bone_1.png"),
                                            VYNString::stringWithFormat("Plucker_Bone_2.png"), nullptr);
    pakad_->runAction(Sequence::createWithTwoActions(VYNFrameAnimation::applyFrame(kSqueezeFrame, frames),
                                                     CallFunc::create([this] { Pakad_Change_image(); })));
}

// End of the squeeze: the set joint replaces the bone ends, the step is
// complete and the steel clip unlocked; the pakad goes back to its slot.
void FracturePakad::Pakad_Change_image() {
    if (pakadStep == 2) {
        pakadStep = 10;
        FractureInjury& injury = injury_;
        injury.upperEnd()->applyHidden(true);
        injury.lowerEnd()->applyHidden(true);
        injury.joint()->applyHidden(false);
        room_.tools().completeStep(record_);
        VYNSound::playEffect("good job.mp3");
        room_.unlockButton(FractureTools::kSteel);
        // Opens the steel clip, whose unlock test and Steel_Carry both read this flag.
        Pakkad_Tool_Completed = true;
    }
    room_.tools().giveBackToSlot(record_, kSlot);
}
