#include "FracturePlucker.h"

#include "FractureInjury.h"
#include "FractureXray.h"
#include "GameState.h"
#include "PatientCharacter.h"
#include "FractureTools.h"
#include "ToolLifeCycle.h"
#include "VYNImage.h"
#include "VYNSound.h"
#include "stage/action/DelayTime.h"
#include "stage/action/Hide.h"
#include "stage/action/MoveTo.h"
#include "stage/action/Sequence.h"

using namespace stage;

namespace {

// The tip is this far above the finger, layout units.
const float kTipAbove = 90.0f;
// Panel slot the plucker is shown at when taken and goes back to.
const Point kSlot{140, 149};
// The tray: off screen to the left, in view beside the arm, and the drop
// zone on it; a dropped splinter lands at kOnTray.
const Point kTrayAtBuild{-10000, 333};
const Point kTrayIn{191, 296};
const Point kTrayAway{-10000, 296};
const Point kDropZone{297, 300};
const Point kOnTray{290, 297};

}  // namespace

void FracturePlucker::Plucker_Create() {
    const VYNLayout& layout = room_.layout();
    plucker_ = layout.place(
        &room_.layer(),
        VYNPlacement{"PLucker_Move_1.png", VYNLayout::kParked, VYNLayout::kParked, VYNFit::stretched(), {0.5f, 0.2f}});
    room_.layer().reorderChild(plucker_, 204);
    tip_ = layout.place(&room_.layer(),
                        VYNPlacement{"hidden.png", VYNLayout::kParked, VYNLayout::kParked, VYNFit::stretched(0.3f)});
    tip_->applyHidden(true);
    tray_ = layout.place(&room_.layer(), VYNPlacement{"Plate.png", kTrayAtBuild.x, kTrayAtBuild.y, VYNFit::stretched()});
    room_.layer().reorderChild(tray_, 200);
    dropZone_ = layout.place(&room_.layer(), VYNPlacement{"tray_hide.png", kDropZone.x, kDropZone.y, VYNFit::stretched()});
    dropZone_->applyHidden(true);
    Plucker_State = 0;

    // Picked up, it shows at its slot with a confused face.
    ToolRecord record = room_.slotToolRow("plucker", tool_, &Plucker_State, plucker_, tip_, kSlot);
    record.probeOffset = Point(0, layout.y(kTipAbove));
    record.reaction = &PatientCharacter::ConfusedExpression;
    record.randomExpressionAgain = 5.0f;
    record.unlocked = [this] { return xray_.hasLocked(); };
    // A splinter taken in a move is carried on from the same move.
    record.moved = [this](const Point&, const Point&) {
        if (Plucker_State == 1) Plucker_Carry();
        if (Plucker_State == 2) Plucker_CarryHolding();
    };
    record_ = room_.tools().add(record);
}

// Carried, state 1: the first splinter the tip meets, in the order 1, 2, 3.
void FracturePlucker::Plucker_Carry() {
    room_.tools().follow(record_, room_.touchPoint());
    FractureInjury& injury = injury_;
    for (int i = 0; i < FractureInjury::kSplinters; ++i) {
        const bool passes = tip_->boundingBox().intersectsRect(injury.splinter(i)->boundingBox()) &&
                            splinterFlag[i] == 0 && xray_.Xray_State == 2 && !Plucker_Tool_Completed;
        if (!passes) continue;
        room_.patient()->showReaction(&PatientCharacter::ConfusedExpression, 1.0f);
        VYNSound::playEffect("pluck.mp3");
        if (i == 0) VYNSound::playEffect("ahh.mp3");
        tray_->stopAllActions();
        tray_->runAction(MoveTo::create(0.2f, room_.layout().point(kTrayIn.x, kTrayIn.y)));
        room_.layout().move(dropZone_, kDropZone.x, kDropZone.y);
        Plucker_State = 2;
        plucker_->imageChange("PLucker_Move_2.png");
        injury.splinter(i)->applyHidden(true);
        heldSplinter = i;
        return;
    }
}

// Carried holding a splinter, state 2: dropped when the tip meets the tray.
void FracturePlucker::Plucker_CarryHolding() {
    room_.tools().follow(record_, room_.touchPoint());
    if (!tip_->boundingBox().intersectsRect(dropZone_->boundingBox())) return;
    VYNSound::playEffect("bone piece.mp3");
    Plucker_State = 1;
    room_.layout().move(injury_.traySplinter(heldSplinter), kOnTray.x, kOnTray.y);
    splinterFlag[heldSplinter] = 1;
    plucker_->imageChange("PLucker_Move_1.png");
    Plucker_Hide();
}

// After a drop: the tray slides away with what lies on it; the third
// splinter completes the step and unlocks the pakad.
void FracturePlucker::Plucker_Hide() {
    const VYNLayout& layout = room_.layout();
    layout.park(dropZone_, VYNLayout::kParkedFar, VYNLayout::kParkedFarthest);
    tray_->stopAllActions();
    tray_->runAction(Sequence::createWithTwoActions(DelayTime::create(0.5f),
                                                    MoveTo::create(0.5f, layout.point(kTrayAway.x, kTrayAway.y))));
    for (int i = 0; i < FractureInjury::kSplinters; ++i) {
        if (splinterFlag[i] != 1) continue;
        injury_.traySplinter(i)->runAction(
            Sequence::createWithTwoActions(DelayTime::create(0.5f), Hide::create()));
    }
    if (splinterFlag[0] == 1 && splinterFlag[1] == 1 && splinterFlag[2] == 1) {
        room_.tools().completeStep(record_);
        Plucker_Tool_Completed = true;
        VYNSound::playEffect("feeling good.mp3");
        for (int& flag : splinterFlag) flag = 10;
        room_.unlockButton(FractureTools::kPakad);
    }
}
