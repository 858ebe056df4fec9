/*
 * Sets two steel clips on the joined bone, one for each time the tool is picked up. Moves in state
 * 1 reach Steel_Carry, which looks for an open site under the tip and passes it to setClip; the
 * timed actions started there end in Steel_Hide, which tests for completion and finishes the tool.
 * The flags in clipFlag outlast each pick-up, so the second clip can only go to the site still
 * open.
 */
#include "FractureSteelClip.h"

#include "FractureInjury.h"
#include "FractureXray.h"
#include "GameState.h"
#include "PatientCharacter.h"
#include "FractureTools.h"
#include "ToolLifeCycle.h"
#include "VYNImage.h"
#include "VYNSound.h"
#include "stage/action/CallFunc.h"
#include "stage/action/DelayTime.h"
#include "stage/action/Hide.h"
#include "stage/action/RotateTo.h"
#include "stage/action/ScaleTo.h"
#include "stage/action/Sequence.h"
#include "stage/action/Show.h"
#include "stage/action/Spawn.h"

using namespace stage;

namespace {

const Point kSlot{445, 179};
// Setting a clip: the tool shrinks to this share of its size while turning.
const float kSetScale = 0.4f;
const float kSetAngle = -20.0f;
const float kSetTime = 0.3f;

}  // namespace

void FractureSteelClip::Steel_Create() {
    const VYNLayout& layout = room_.layout();
    clip_ = layout.place(&room_.layer(),
                         VYNPlacement{"Bandage-Use.png", VYNLayout::kParked, VYNLayout::kParked, VYNFit::stretched()});
    room_.layer().reorderChild(clip_, 200);
    tip_ = layout.place(
        &room_.layer(), VYNPlacement{"hidden.png", VYNLayout::kParkedFar, VYNLayout::kParkedFar, VYNFit::stretched(0.5f)});
    tip_->applyHidden(true);
    Steel_State = 0;
    clipFlag[0] = clipFlag[1] = 0;

    ToolRecord record = room_.slotToolRow("steel clip", tool_, &Steel_State, clip_, tip_, kSlot);
    record.reaction = &PatientCharacter::SadExpression;
    record.randomExpressionAgain = 0.0f;
    record.unlocked = [] { return Pakkad_Tool_Completed; };
    record.moved = [this](const Point&, const Point&) {
        if (Steel_State == 1) Steel_Carry();
    };
    // Picked up, it shows upright and at full size again at its slot.
    record.pickedUp = [this, show = record.pickedUp] {
        // setClip leaves the tool turned by -20 and shrunk to 0.4, so both are undone before it
        // shows for the second clip.
        clip_->applyRotation(0.0f);
        room_.layout().applyFit(clip_, VYNFit::stretched());
        show();
    };
    record_ = room_.tools().add(record);
}

// Carried, state 1: site 1 first, then site 2, each only while open.
void FractureSteelClip::Steel_Carry() {
    // Follows the finger before the test below, so the tool still moves when no clip can be set.
    room_.tools().follow(record_, room_.touchPoint());
    const bool open = Pakkad_Tool_Completed && !Steel_Tool_Completed && xray_.Xray_State == 2;
    if (!open) return;
    for (int site = 0; site < FractureInjury::kClipSites; ++site) {
        if (clipFlag[site] == 0 && tip_->boundingBox().intersectsRect(injury_.clipSite(site)->boundingBox())) {
            setClip(site);
            // One clip for each carry, even when the tip meets both sites.
            return;
        }
    }
}

void FractureSteelClip::setClip(int site) {
    VYNSound::playEffect("steel clip.mp3");
    room_.SettingShow();
    clipFlag[site] = 1;
    // Ends the carrying at once, so further moves cannot pull the tool away while it shrinks.
    Steel_State = 2;
    VYNImage* picture = injury_.clipSite(site);
    clip_->setPosition(picture->getPosition());
    const VYNLayout& layout = room_.layout();
    // ScaleTo takes a final scale, not a factor, so the layout's stretch is multiplied in: with sx
    // 1.5 the tool ends at 0.4 × 1.5 = 0.6.
    clip_->runAction(Sequence::createWithTwoActions(
        Spawn::createWithTwoActions(ScaleTo::create(kSetTime, kSetScale * layout.sx(), kSetScale * layout.sy()),
                                    RotateTo::create(kSetTime, kSetAngle)),
        Hide::create()));
    // Waits the same 0.3 s, so the fixed clip appears as the tool vanishes.
    picture->runAction(
        Sequence::create({DelayTime::create(kSetTime), Show::create(), CallFunc::create([this] { Steel_Hide(); })}));
}

void FractureSteelClip::Steel_Hide() {
    // After the first clip one flag is still 0 and only finish runs; after the second both are 1
    // and become 10, so this block cannot run again.
    if (clipFlag[0] == 1 && clipFlag[1] == 1) {
        clipFlag[0] = clipFlag[1] = 10;
        room_.tools().completeStep(record_);
        Steel_Tool_Completed = true;
        VYNSound::playEffect("good work.mp3");
        room_.unlockButton(FractureTools::kBandage);
    }
    room_.tools().finish(record_);
}
