/*
 * Carries the bandage to its target, hands over to the colour chooser and finishes the treatment
 * when the chooser reports back. The room's tool table drives the carrying through a callback, and
 * from then on a per-frame timer waits for the shared flag. Bandage_State keeps the carrying from
 * running again while the chooser is open, and Bandage_injury_done keeps a finished bandage from
 * being laid again.
 */
#include "FractureBandage.h"

#include <cstdio>

#include "BandAidGlobalView.h"
#include "FractureInjury.h"
#include "FractureXray.h"
#include "GameState.h"
#include "PatientCharacter.h"
#include "FractureTools.h"
#include "ToolLifeCycle.h"
#include "VYNImage.h"
#include "VYNSound.h"
#include "VYNTimer.h"
#include "stage/action/DelayTime.h"
#include "stage/action/Sequence.h"
#include "stage/action/Show.h"

using namespace stage;

namespace {

const Point kSlot{605, 175};
const Point kInHandAtBuild{280, 527};
const int kInHandZ = 200;
const int kChooserZ = 20000;

}  // namespace

void FractureBandage::Bandage_Create() {
    const VYNLayout& layout = room_.layout();
    inHand_ = layout.place(
        &room_.layer(), VYNPlacement{"Plaster_OnHand_1.png", kInHandAtBuild.x, kInHandAtBuild.y, VYNFit::stretched()});
    room_.layer().reorderChild(inHand_, kInHandZ);
    inHand_->applyHidden(true);
    tip_ = layout.place(
        &room_.layer(), VYNPlacement{"hidden.png", VYNLayout::kParkedFar, VYNLayout::kParkedFar, VYNFit::layoutScale(0.2f)});
    tip_->applyHidden(true);
    Bandage_State = 0;

    // Picked up, the band-aid shows in hand at its slot; no reaction face.
    ToolRecord record = room_.slotToolRow("bandage", tool_, &Bandage_State, inHand_, tip_, kSlot);
    record.target = injury_.bandageTarget();
    record.stopsExpressions = false;
    record.randomExpressionAgain = 0.0f;
    // Read through a function, so the lock follows the flag's value at the time of asking, not its
    // value at build.
    record.unlocked = [] { return Steel_Tool_Completed; };
    record.moved = [this](const Point&, const Point&) {
        if (Bandage_State == 1) Bandage_Carry();
    };
    record_ = room_.tools().add(record);
}

void FractureBandage::Bandage_Carry() {
    room_.tools().follow(record_, room_.touchPoint());
    // Until all four conditions hold the bandage just follows the finger. Bandage_injury_done is 2
    // after a completed treatment, which blocks a second laying.
    if (!room_.tools().reached(record_) || Bandage_injury_done != 0 || !Steel_Tool_Completed ||
        xray_.Xray_State != 2)
        return;

    VYNSound::playEffect("bandage pop up.mp3");
    room_.layer().setTouchEnabled(false);
    VYNImage* plaster = injury_.plaster();
    inHand_->applyHidden(true);
    inHand_->setPosition(plaster->getPosition());
    // Leaving state 1 stops the move callback from coming back here and opening a second chooser.
    Bandage_State = 2;
    // Cleared before the polling starts; a true left from an earlier chooser would end the wait on
    // the first frame.
    bandaidSelectionCheck = false;
    chooser_ = BandAidGlobalView::create();
    if (chooser_) room_.layer().addChild(chooser_, kChooserZ);
    VYNTimer::VYNSchedule(this, &FractureBandage::CallBandaidSelection);
    plaster->runAction(Sequence::createWithTwoActions(DelayTime::create(0.2f), Show::create()));
}

void FractureBandage::CallBandaidSelection(float) {
    if (!bandaidSelectionCheck) return;
    room_.tools().finish(record_);
    // The flag stays true, so the timer has to stop here or the completion would run again on the
    // next frame.
    VYNTimer::VYNUnschedule(this, &FractureBandage::CallBandaidSelection);
    if (Bandage_injury_done != 1) return;

    FractureInjury& injury = injury_;
    injury.clipSite(0)->applyHidden(true);
    injury.clipSite(1)->applyHidden(true);
    injury.joint()->applyHidden(true);
    VYNSound::playEffect("bandage.mp3");
    char picture[40];
    // Tag 4 gives Plaster_OnHand_5.png; the default tag 0 gives number 1, the picture carried in
    // hand.
    std::snprintf(picture, sizeof picture, "Plaster_OnHand_%d.png", Bandaid_Color_Tag + 1);
    injury.plaster()->imageChange(picture);
    // Moves on from the chooser's 1, marking the result as used.
    Bandage_injury_done = 2;
    Xray_Completed = true;
    // The band-aid's cue has no "Partical (1).mp3", so not the life cycle's.
    Injury_Complete[9] = true;
    room_.boardCue();
    VYNSound::playEffect("good job.mp3");
    room_.restartCompletionParticle();
    // Pairs with the switch-off in Bandage_Carry; the room ignores touches from the laying until
    // this point.
    room_.layer().setTouchEnabled(true);
    room_.patient()->scheduleRandomFaces(5.0f);
    room_.SettingShow();
    xray_.showJoint();
    Bandage_State = 0;
    // The view stays up, and its copy follows the room, until Xray_Hide.
    xray_.hideLater(1.0f);
}
