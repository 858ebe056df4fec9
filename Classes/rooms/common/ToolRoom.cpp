/*
 * Gives a room's tools one object for placing pictures, building table rows and passing requests
 * on to the patient, panel, chrome and cues. The forwarding methods do nothing while the piece
 * they pass to is null, so a room may lack it or set it late. The life cycle has no such check: it
 * must be set before tools() is called or a slot tool is dropped. slotToolRow starts from toolRow
 * and adds the pictures and hooks for carrying.
 */
#include "ToolRoom.h"

#include <algorithm>
#include <cmath>

#include "InjuryBoard.h"
#include "PatientCharacter.h"
#include "PlaySceneChrome.h"
#include "ToolLifeCycle.h"
#include "ToolPanel.h"
#include "VYNArray.h"
#include "VYNButton.h"
#include "VYNFrameAnimation.h"
#include "VYNImage.h"
#include "VYNString.h"
#include "stage/action/Animate.h"
#include "stage/scene/Layer.h"
#include "stage/scene/ParticleSystem.h"

// The layout is copied, but the layer and touch point stay references: later writes to the room's
// touch point are seen here, and a temporary must not be passed.
ToolRoom::ToolRoom(stage::Layer& layer, const VYNLayout& layout, const stage::Point& touchPoint, int firstTool)
    : layer_(layer), layout_(layout), touch_(touchPoint), firstTool_(firstTool) {}

VYNImage* ToolRoom::addStretched(const char* picture, float x, float y, int z) const {
    VYNImage* image = layout_.place(&layer_, VYNPlacement{picture, x, y, VYNFit::stretched()});
    if (z != 0) layer_.reorderChild(image, z);
    return image;
}

stage::Animate* ToolRoom::frames(const char* format, int first, int last, float delay) {
    VYNArray* names = new VYNArray();
    // Both ends are included: first 3 and last 4 give two pictures.
    for (int i = first; i <= last; ++i) names->setObject(VYNString::stringWithFormat(format, i));
    stage::Animate* animation = VYNFrameAnimation::applyFrame(delay, names);
    names->release();
    return animation;
}

stage::Rect ToolRoom::boxInRoom(stage::Node* node) const {
    stage::Node* parent = node->getParent();
    const stage::Rect box = node->boundingBox();
    if (!parent || parent == &layer_) return box;
    const stage::Point a = layer_.convertToNodeSpace(parent->convertToWorldSpace(box.origin));
    const stage::Point b = layer_.convertToNodeSpace(
        parent->convertToWorldSpace(stage::Point(box.origin.x + box.size.width, box.origin.y + box.size.height)));
    // The converted corners may swap sides under a mirrored parent, so the smaller one becomes the
    // origin: x values 300 and 260 give left 260, width 40.
    return stage::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
}

ToolRecord ToolRoom::toolRow(const char* name, int tool, int* state) const {
    ToolRecord row;
    row.name = name;
    row.tool = tool;
    row.state = state;
    row.slot = slotOf(tool);
    row.hintIndex = tool;
    row.completionFlag = tool;
    return row;
}

ToolRecord ToolRoom::slotToolRow(const char* name, int tool, int* state, VYNImage* picture, VYNImage* tip,
                                 const stage::Point& slot) const {
    ToolRecord row = toolRow(name, tool, state);
    row.sprites = {picture};
    row.carryOffsets = {stage::Point()};
    row.probe = tip;
    row.reactionReturn = 1.0f;
    // The captures copy `slot`, since the hook runs long after the caller's reference may be gone.
    row.pickedUp = [this, picture, slot] {
        layout_.move(picture, slot.x, slot.y);
        picture->applyHidden(false);
    };
    // The row is looked up at the drop, because it is not in the table yet while this hook is
    // made.
    row.givenBack = [this, tool, slot] { tools().giveBackToSlot(tools().recordOf(tool), slot); };
    return row;
}

void ToolRoom::unlockButton(int tool) const {
    if (panel_) panel_->setLocked(slotOf(tool), false);
}

void ToolRoom::stopFollowing() const {
    if (!patient_) return;
    patient_->fun_eyeRotateStop();
    patient_->fun_faceRotateStop();
}

void ToolRoom::SettingHide() const {
    if (chrome_) chrome_->SettingHide();
}

void ToolRoom::SettingShow() const {
    if (chrome_) chrome_->SettingShow();
}

void ToolRoom::setSceneButtonsTouchable(bool touchable) const {
    if (!chrome_) return;
    if (chrome_->homeMenu()) chrome_->homeMenu()->applyTouchEnabled(touchable);
    if (chrome_->nextMenu()) chrome_->nextMenu()->applyTouchEnabled(touchable);
}

void ToolRoom::placePointerHand(float x, float y) const {
    if (pointerHand_) layout_.move(pointerHand_, x, y);
}

void ToolRoom::boardCue() const {
    if (board_) board_->Injury_CompleteParticle();
}

void ToolRoom::restartCompletionParticle() const {
    if (particle_) particle_->resetSystem();
}
