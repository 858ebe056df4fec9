#include "FractureXray.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "FractureInjury.h"
#include "FractureTools.h"
#include "GameState.h"
#include "PatientCharacter.h"
#include "SpriteCrop.h"
#include "VYNImage.h"
#include "VYNPerPatient.h"
#include "VYNSound.h"
#include "VYNTimer.h"
#include "stage/action/MoveTo.h"
#include "stage/action/ScaleTo.h"
#include "stage/action/Spawn.h"
#include "stage/base/Log.h"
#include "stage/scene/RenderTexture.h"
#include "stage/scene/Sprite.h"

using namespace stage;

namespace {

const char* const kTag = "Xray";

// Where the machine stands at rest, and the fracture zone it locks on.
const Point kRest{687, 610};
const Point kFracture{496, 472};
// The machine is shown at 0.6 × stretched while it stands at rest.
const float kRestScale = 0.6f;
// Left of this layout x the machine stops moving sideways.
const float kLeftLimit = 345.0f;

// Z-orders: the machine's three pieces, the mask (only drawn into the
// target), the X-ray body picture while parked and in the view, the target
// at build and in the view, and the panel lifted over the view.
const int kMachineZ = 50;
const int kMaskZ = -1;
const int kBodyParkedZ = 25;
const int kBodyZ = 2;
const int kTargetZ = 3;
const int kPanelZ = 4;

// The mask's blend: keeps the target's colour and multiplies its alpha by
// (1 − mask alpha), so the target turns see-through where the mask is opaque.
const BlendFunc kMaskBlend{blend::ZERO, blend::ONE_MINUS_SRC_ALPHA};

// The X-ray body picture's place for each patient, layout units.
const VYNPerPatient<Point> kBodyAt{{354, 524}, {349, 520}, {351, 511}, {353, 514}};

struct PieceRow {
    const char* picture;
    Point anchor;
};
// In creation order: a later piece is drawn in front of an earlier one.
const PieceRow kPieces[3] = {
    {"Move_Xray3.png", {0.95f, 0.5f}},
    {"Move_Xray4.png", {0.0f, 0.5f}},
    {"Move_Xray1.png", {0.95f, 0.5f}},
};

std::string bodyPicture(const char* format) {
    char name[48];
    std::snprintf(name, sizeof name, format, Character_Selected);
    return name;
}

}  // namespace

void FractureXray::Xray_Create() {
    layout_ = room_.layout();
    stage::Layer& room = room_.layer();
    VYNImage** made[3] = {&back_, &arm_, &front_};
    for (int i = 0; i < 3; ++i) {
        VYNImage* piece = layout_.place(&room, VYNPlacement{kPieces[i].picture, kRest.x, kRest.y,
                                                             VYNFit::stretched(kRestScale), kPieces[i].anchor});
        room.reorderChild(piece, kMachineZ);
        *made[i] = piece;
    }

    mask_ = layout_.place(
        &room,
        VYNPlacement{
            "Move_Xray2.png", VYNLayout::kParkedFar, VYNLayout::kParkedFarthest, VYNFit::stretched(), {0.95f, 0.5f}});
    room.reorderChild(mask_, kMaskZ);
    mask_->setBlendFunc(kMaskBlend);
    // Only ever drawn into the target: on screen it would cut nothing.
    mask_->setDrawnOnScreen(false);

    body_ = layout_.place(&room, VYNPlacement{bodyPicture("XRay_Body_Char%d_Broken.png").c_str(), VYNLayout::kParked,
                                               VYNLayout::kParked, VYNFit::stretched()});
    room.reorderChild(body_, kBodyParkedZ);
    body_->applyAlpha(255);

    // The copy has as many pixels as the screen shows of the window, so the
    // room stays as sharp while the view is up as it was before.
    const Size& window = layout_.window();
    target_ = RenderTexture::create(static_cast<float>(static_cast<int>(window.width)),
                                    static_cast<float>(static_cast<int>(window.height)), VYNLayout::pixelsPerPoint());
    if (target_) {
        // The copy of the room holds plain (not premultiplied) colour where
        // the hole is cut, so it is blended by its alpha.
        target_->getSprite()->setBlendFunc(BlendFunc::ALPHA_NON_PREMULTIPLIED);
        target_->setPosition(VYNLayout::kParked, VYNLayout::kParked);
        room.addChild(target_, 0);
    } else {
        STAGE_LOGE(kTag, "no render target: the X-ray shows no view");
    }

    fractureZone_ = layout_.place(&room, VYNPlacement{"hidden.png", kFracture.x, kFracture.y, VYNFit::stretched()});
    fractureZone_->applyHidden(true);
    detector_ =
        layout_.place(&room, VYNPlacement{"hidden.png", 1100000.0f, VYNLayout::kParkedFarthest, VYNFit::stretched()});
    detector_->applyHidden(true);
}

void FractureXray::touchBegan(const Point& touch) {
    if (Xray_State != 0 || !front_->boundingBox().containsPoint(touch)) return;
    VYNTimer::VYNUnschedule(this, &FractureXray::Xray_HideLater);
    Xray_State = 1;
    Xray_Action();
}

void FractureXray::release() {
    if (Xray_State != 1) return;
    VYNTimer::VYNUnschedule(this, &FractureXray::Xray_HideLater);
    stopLoop();
    Xray_State = 0;
    Xray_Hide();
    room_.SettingShow();
}

void FractureXray::Xray_Action() {
    VYNSound::playEffect("shop & more.mp3");
    STAGE_LOGD(kTag, "Xray detected");
    // Taken on its way back to rest: the way back ends here.
    stopMoves();
    room_.SettingHide();
    loopSound_ = playLoop("x ray machine.mp3");

    if (Xray_Completed) {
        awardGiven_ = true;
    } else {
        awardGiven_ = false;
        injury_.Guide_Start();
    }
    Xray_State = 1;

    const Point at = kBodyAt[Character_Selected];
    layout_.move(body_, at.x, at.y);
    if (target_) target_->setPosition(layout_.window().width / 2, layout_.window().height / 2);
    layout_.park(mask_, VYNLayout::kParkedFar, VYNLayout::kParkedFarthest);

    redraw();
    room_.patient()->stopFaces();
    body_->applyHidden(false);
}

void FractureXray::Xray_Drag(const Point& touch) {
    injury_.Guide_Park(VYNLayout::kParkedFarthest, VYNLayout::kParkedFarthest);
    for (VYNImage* piece : pieces()) layout_.applyFit(piece, VYNFit::stretched());

    const std::vector<Node*> moving = {detector_, back_, arm_, front_, mask_};
    if (touch.x >= layout_.x(kLeftLimit)) {
        for (Node* node : moving) node->setPositionX(touch.x);
    }
    for (Node* node : moving) node->setPositionY(touch.y);

    if (detector_->boundingBox().intersectsRect(fractureZone_->boundingBox()) && !Xray_Completed) {
        lock();
    } else {
        redraw();
    }
}

void FractureXray::lock() {
    Xray_State = 2;
    stopMoves();
    layout_.move(mask_, kFracture.x, kFracture.y);
    for (VYNImage* piece : pieces()) layout_.move(piece, kFracture.x, kFracture.y);
    VYNSound::stopAllEffects();
    if (Xray_Vocal == 1) {
        Xray_Vocal = 2;
        VYNSound::playEffect("oh the patient has a frecture.mp3");
    }
    injury_.Guide_Park(VYNLayout::kParkedFar, VYNLayout::kParkedFar);
    hasLocked_ = true;
    room_.SettingShow();
    body_->imageChange(bodyPicture("XRay_Body_Char%d.png"));
    room_.unlockButton(FractureTools::kPlucker);

    FractureInjury& injury = injury_;
    for (int i = 0; i < FractureInjury::kSplinters; ++i) injury.splinter(i)->applyHidden(false);
    injury.upperEnd()->applyHidden(false);
    injury.lowerEnd()->applyHidden(false);

    redraw();
    leaveCoveredNodesOffScreen(true);
    cropBodyToMask(true);
    VYNTimer::VYNSchedule(this, &FractureXray::xray_view);
}

void FractureXray::xray_view(float) { redraw(); }

void FractureXray::stopMoves() {
    for (VYNImage* piece : pieces()) piece->stopAllActions();
    mask_->stopAllActions();
}

void FractureXray::stopView() { VYNTimer::VYNUnschedule(this, &FractureXray::xray_view); }

void FractureXray::hideLater(float delay) { VYNTimer::VYNScheduleOnce(this, &FractureXray::Xray_HideLater, delay); }

void FractureXray::Xray_HideLater(float) { Xray_Hide(); }

void FractureXray::clearTexture() {
    liftViewOverRoom();
    if (!target_) return;
    target_->beginWithClear(0.0f, 0.0f, 0.0f, 1.0f);
    copyRoom();
    target_->end();
}

void FractureXray::drawTexture() {
    if (!target_) return;
    target_->begin();
    cutHole();
    target_->end();
}

void FractureXray::redraw() {
    liftViewOverRoom();
    if (!target_) return;
    // clearTexture and drawTexture in one pass over the target: the same
    // drawing, with one switch of render target fewer.
    target_->beginWithClear(0.0f, 0.0f, 0.0f, 1.0f);
    copyRoom();
    cutHole();
    target_->end();
}

void FractureXray::liftViewOverRoom() {
    // Once done, the order holds until something else moves these nodes:
    // reordering again would only sort the room's children again.
    const std::vector<Node*>& panel = panelNodes();
    bool inPlace = body_->getZOrder() == kBodyZ && (!target_ || target_->getZOrder() == kTargetZ);
    for (Node* node : panel) inPlace = inPlace && node->getZOrder() == kPanelZ;
    if (inPlace) return;
    stage::Layer& room = room_.layer();
    room.reorderChild(body_, kBodyZ);
    if (target_) room.reorderChild(target_, kTargetZ);
    for (Node* node : panel) room.reorderChild(node, kPanelZ);
}

void FractureXray::copyRoom() {
    // The room is built before any touch, and none of these nodes is ever
    // replaced, so the list is made on the first use and kept.
    if (copyNodes_.empty()) copyNodes_ = nodes_.copied();
    for (Node* node : copyNodes_) target_->visitNode(node);
}

void FractureXray::cutHole() {
    target_->setColorMask(false, false, false, true);
    target_->visitNode(mask_);
    target_->setColorMask(true, true, true, true);
}

const std::vector<Node*>& FractureXray::panelNodes() {
    if (panelNodes_.empty()) panelNodes_ = nodes_.lifted();
    return panelNodes_;
}

void FractureXray::Xray_Hide() {
    // The copy follows the room until the view closes, here.
    stopView();
    room_.patient()->scheduleRandomFaces(5.0f);
    stopMoves();
    layout_.park(mask_, VYNLayout::kParkedFar, VYNLayout::kParkedFarthest);
    const Point rest = layout_.point(kRest.x, kRest.y);
    for (VYNImage* piece : pieces()) {
        piece->runAction(Spawn::createWithTwoActions(
            ScaleTo::create(0.5f, kRestScale * layout_.sx(), kRestScale * layout_.sy()), MoveTo::create(0.5f, rest)));
    }
    cropBodyToMask(false);
    body_->applyHidden(true);
    if (target_) target_->setPosition(VYNLayout::kParkedFar, VYNLayout::kParkedFar);
    leaveCoveredNodesOffScreen(false);
    redraw();
    Xray_State = 0;

    if (Xray_Completed && !awardGiven_) {
        injury_.plaster()->applyHidden(true);
        awardGiven_ = true;
        Injury_Complete[5] = true;
        room_.boardCue();
    }
}

void FractureXray::stopLoop() { VYNSound::stopEffect(loopSound_); }

void FractureXray::showJoint() { body_->imageChange(bodyPicture("XRay_Body_Char%d_Joint.png")); }

void FractureXray::leaveCoveredNodesOffScreen(bool off) {
    for (Node* node : leftOffScreen_) node->setDrawnOnScreen(true);
    leftOffScreen_.clear();
    if (!off || !target_) return;
    // Everything beneath the X-ray body picture lies under the opaque target,
    // and the hole over the arm lies inside the opaque body picture.
    for (Node* node : room_.layer().getChildren()) {
        if (node->getZOrder() >= kBodyZ || node == body_ || node == target_ || node == mask_) continue;
        if (!node->isDrawnOnScreen()) continue;
        node->setDrawnOnScreen(false);
        leftOffScreen_.push_back(node);
    }
}

void FractureXray::cropBodyToMask(bool crop) {
    if (!crop) {
        if (!bodyCropped_) return;
        body_->setTextureRect(bodyFullRect_);
        body_->setPosition(bodyFullPosition_);
        bodyCropped_ = false;
        return;
    }
    if (!target_ || bodyCropped_) return;
    // Only the part of the body picture under the mask can show through the
    // hole; the opaque target covers the rest, so the rest is not drawn.
    bodyFullRect_ = body_->getTextureRect();
    bodyFullPosition_ = body_->getPosition();
    if (!SpriteCrop::keepTexels(body_, SpriteCrop::texelsCovering(body_, mask_->boundingBox(), 0.0f))) return;
    bodyCropped_ = true;
}
