#include "FractureBandage.h"

#include <cstdio>

#include "BandAidGlobalView.h"
#include "FractureInjury.h"
#include "FractureXray.h"
#include "GameState.h"
#include "PatientCharacter.h"
#include "Phase2.h"
#include "ToolLifeCycle.h"
#include "VYNImage.h"
#include "VYNSound.h"
#include "VYNTimer.h"
#include "stage/action/DelayTime.h"
#include "stage/action/Sequence.h"
#include "stage/action/Show.h"

using namespace stage;

namespace {

const int kRecord = Phase2::recordOf(Phase2::kBandage);
const Point kSlot{605, 175};
const Point kInHandAtBuild{280, 527};
const int kInHandZ = 200;
const int kChooserZ = 20000;

}  // namespace

void FractureBandage::Bandage_Create() {
    const VYNLayout& layout = room_.layout();
    inHand_ = layout.place(
        &room_, VYNPlacement{"Plaster_OnHand_1.png", kInHandAtBuild.x, kInHandAtBuild.y, VYNFit::stretched()});
    room_.reorderChild(inHand_, kInHandZ);
    inHand_->applyHidden(true);
    tip_ = layout.place(
        &room_, VYNPlacement{"hidden.png", VYNLayout::kParkedFar, VYNLayout::kParkedFar, VYNFit::layoutScale(0.2f)});
    tip_->applyHidden(true);
    Bandage_State = 0;

    // Picked up, the band-aid shows in hand at its slot; no reaction face.
    ToolRecord record = room_.panelTool("bandage", Phase2::kBandage, &Bandage_State, inHand_, tip_, kSlot);
    record.target = room_.injury().bandageTarget();
    record.stopsExpressions = false;
    record.randomExpressionAgain = 0.0f;
    room_.tools().add(record);
}

void FractureBandage::Bandage_Carry() {
    room_.tools().follow(kRecord, room_.touchPoint());
    if (!room_.tools().reached(kRecord) || Bandage_injury_done != 0 || !Steel_Tool_Completed ||
        room_.xray().Xray_State != 2)
        return;

    VYNSound::playEffect("bandage pop up.mp3");
    room_.setTouchEnabled(false);
    VYNImage* plaster = room_.injury().plaster();
    inHand_->applyHidden(true);
    inHand_->setPosition(plaster->getPosition());
    Bandage_State = 2;
    bandaidSelectionCheck = false;
    chooser_ = BandAidGlobalView::create();
    if (chooser_) room_.addChild(chooser_, kChooserZ);
    VYNTimer::VYNSchedule(&room_, &Phase2::CallBandaidSelection);
    plaster->runAction(Sequence::createWithTwoActions(DelayTime::create(0.2f), Show::create()));
}

void FractureBandage::CallBandaidSelection() {
    if (!bandaidSelectionCheck) return;
    room_.tools().finish(kRecord);
    VYNTimer::VYNUnschedule(&room_, &Phase2::CallBandaidSelection);
    if (Bandage_injury_done != 1) return;

    FractureInjury& injury = room_.injury();
    injury.clipSite(0)->applyHidden(true);
    injury.clipSite(1)->applyHidden(true);
    injury.joint()->applyHidden(true);
    VYNSound::playEffect("bandage.mp3");
    char picture[40];
    std::snprintf(picture, sizeof picture, "Plaster_OnHand_%d.png", Bandaid_Color_Tag + 1);
    injury.plaster()->imageChange(picture);
    Bandage_injury_done = 2;
    Xray_Completed = true;
    // The band-aid's cue has no "Partical (1).mp3", so not the life cycle's.
    Injury_Complete[9] = true;
    room_.Injury_CompleteParticle();
    VYNSound::playEffect("good job.mp3");
    room_.restartCompletionParticle();
    room_.setTouchEnabled(true);
    room_.scheduleRandomExpression(5.0f);
    room_.SettingShow();
    room_.xray().showJoint();
    Bandage_State = 0;
    // The view stays up, and its copy follows the room, until Xray_Hide.
    VYNTimer::VYNScheduleOnce(&room_, &Phase2::Xray_HideLater, 1.0f);
}
