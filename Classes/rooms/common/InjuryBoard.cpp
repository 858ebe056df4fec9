/*
 * Runs the treatment check list as one open flag plus a cursor. A touch on the small board builds
 * or resets the overlay and starts a per-frame callback on the clock, which walks the ten ticks
 * and shows those whose Injury_Complete entry is set. Closing clears the flag at once and leaves
 * the pictures to delayed actions. The small board and ticks must be created before anything can
 * open, since the reveal uses the ticks unchecked. The completion cue is separate from the overlay
 * and only animates the small board.
 */
#include "InjuryBoard.h"

#include "GameState.h"
#include "VYNButton.h"
#include "VYNButtonImage.h"
#include "VYNClock.h"
#include "VYNImage.h"
#include "VYNLayout.h"
#include "VYNParticle.h"
#include "VYNSound.h"
#include "stage/action/DelayTime.h"
#include "stage/action/EaseBounceOut.h"
#include "stage/action/Hide.h"
#include "stage/action/RotateBy.h"
#include "stage/action/RotateTo.h"
#include "stage/action/ScaleTo.h"
#include "stage/action/Sequence.h"
#include "stage/action/Spawn.h"
#include "stage/base/Check.h"
#include "stage/base/Log.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/Layer.h"
#include "stage/scene/ParticleSystem.h"

namespace {

const char* const kTag = "InjuryBoard";
const char* const kClick = "setting button.mp3";
const char* const kSmallBoard = "small_injury_board.png";
const char* const kTick = "right_tick.png";
const char* const kDim = "Custom_Popup_Bg.png";
const char* const kBoard = "board_blank.png";
const char* const kClose = "injury_Close-Button.png";
const char* const kRevealBurst = "Cavitiy_Find_Particals.plist";
const char* const kStars = "starsExplosion.plist";

// Small board, layout units, by room.
stage::Point smallBoardAt(PlayRoom kind) {
    return kind == PlayRoom::Fracture ? stage::Point(626, 814) : stage::Point(146, 185);
}

// Tick i shows Injury_Complete[i]: the diagnosis room's steps in the left
// column, the fracture room's in the right, top row first. Window points.
const stage::Point kTickAt[InjuryBoard::kTicks] = {
    {137, 294}, {138, 268}, {141, 239}, {143, 215}, {145, 186},  // thermometer .. injection
    {183, 294}, {185, 268}, {188, 239}, {188, 215}, {188, 186},  // X-ray .. bandage
};

// The overlay, layout units; stacking values among the room's children.
const float kOverlayX = 384, kOverlayY = 512;
const float kCloseX = 483, kCloseY = 683;
// Ticks are children of the room, not of the board, so their z must exceed the board's for them to
// show on it. The close button and the bursts share the top value.
const int kDimZ = 601, kBoardZ = 602, kTickZ = 605, kTopZ = 700;

}  // namespace

// The extra retain keeps the clock valid for the destructor even if the room has already dropped
// its children. Without a clock the board still opens and closes, but no tick is revealed.
InjuryBoard::InjuryBoard(stage::Layer* room, PlayRoom kind, std::function<bool()> toolsOut)
    : room_(room), kind_(kind), toolsOut_(std::move(toolsOut)), clock_(VYNClock::create()) {
    if (!clock_) return;
    clock_->retain();
    if (room_) room_->addChild(clock_);
}

// Detach must come before release, because release may destroy the clock. If the room still holds
// it, the clock outlives this object.
InjuryBoard::~InjuryBoard() {
    // The reveal calls back here.
    if (!clock_) return;
    clock_->detach();
    clock_->release();
}

// An empty toolsOut_ counts as no tool being out.
bool InjuryBoard::roomBusy() const { return InjuryBoard_Open != 0 || (toolsOut_ && toolsOut_()); }

VYNImage* InjuryBoard::tick(int index) const { return index >= 0 && index < kTicks ? ticks_[index] : nullptr; }

// A second call returns early because smallMenu_ is already set, so the room never gets a second
// set of ticks.
void InjuryBoard::InjuryBoard_Create() {
    STAGE_CHECK(room_ != nullptr, "the injury board needs its room");
    if (!room_ || smallMenu_) return;
    const VYNLayout layout;

    smallItem_ = VYNButtonImage::imageAdd(kSmallBoard, kSmallBoard, this, &InjuryBoard::InjuryBoard_Show);
    smallItem_->applyScale(0);
    const stage::Point at = layout.point(smallBoardAt(kind_).x, smallBoardAt(kind_).y);
    smallMenu_ = VYNButton::btnAdd(smallItem_, room_, at.x, at.y, nullptr);
    // The item sits at its menu's origin, so the menu alone carries the place; the completion cue
    // reads it from there for the stars.
    smallItem_->applyPosition(0, 0);
    smallItem_->applyAction(stage::EaseBounceOut::create(stage::ScaleTo::create(0.3f, layout.sx(), layout.sy())));

    for (int i = 0; i < kTicks; ++i) {
        const stage::Point parked = layout.point(VYNLayout::kParked, VYNLayout::kParked);
        ticks_[i] = VYNImage::imageAdd(room_, kTick, parked.x, parked.y);
        ticks_[i]->applyScale(layout.scale());
        room_->reorderChild(ticks_[i], kTickZ);
        ticks_[i]->applyHidden(true);
        // The table already holds window points, so unlike the small board's place these values
        // skip layout.point.
        ticks_[i]->applyPosition(kTickAt[i].x, kTickAt[i].y);
    }
}

void InjuryBoard::InjuryBoard_Show(stage::Ref*) {
    // Set ahead of the early return, so a touch in a busy room also makes the next back key be
    // consumed.
    if (kind_ == PlayRoom::Fracture) armed_ = true;
    if (roomBusy() || !smallMenu_) return;

    VYNSound::playEffect(kClick);
    InjuryBoard_Open = 1;
    // A close can interrupt the reveal midway and leaves the cursor where it was, so each opening
    // starts again from tick 0.
    InjuryBoard_Cursor = 0;
    const float grown = VYNLayout().sx();

    buildOverlay();
    backgroundMenu_->applyHidden(false);
    boardItem_->applyScale(0);
    // A wiggle stopped partway leaves the board tilted, and RotateBy is relative, so the tilt
    // would carry into the next opening.
    boardItem_->applyRotation(0);
    closeItem_->applyScale(0);

    boardItem_->applyAction(stage::Sequence::create(stage::ScaleTo::create(0.2f, grown),
                                                    stage::RotateBy::create(0.2f, 5), stage::RotateBy::create(0.2f, -5),
                                                    stage::RotateBy::create(0.2f, 0), nullptr));
    // The board finishes its moves at 0.8 s (four steps of 0.2 s); the close button starts growing
    // at 0.7 s and is full size at 0.9 s.
    closeItem_->applyAction(
        stage::Sequence::create(stage::DelayTime::create(0.7f), stage::ScaleTo::create(0.2f, grown), nullptr));

    revealing_ = true;
    if (clock_) clock_->scheduleEveryFrame([this](float dt) { InjuryBoard_Update(dt); });
}

void InjuryBoard::buildOverlay() {
    // backgroundMenu_ doubles as the mark that the overlay exists. Stopping the actions drops
    // whatever the last close left running, such as the delayed hide.
    if (backgroundMenu_) {
        // A later opening: the first opening's menus, as new ones would be.
        for (stage::Node* node : {static_cast<stage::Node*>(backgroundMenu_), static_cast<stage::Node*>(boardItem_),
                                  static_cast<stage::Node*>(closeItem_)})
            node->stopAllActions();
        return;
    }
    const VYNLayout layout;
    const stage::Point centre = layout.point(kOverlayX, kOverlayY);

    backgroundItem_ = VYNButtonImage::imageAdd(kDim, kDim, this, &InjuryBoard::Board_BG);
    layout.applyFit(backgroundItem_, VYNFit::stretched());
    backgroundMenu_ = VYNButton::btnAdd(backgroundItem_, room_, centre.x, centre.y, nullptr);
    backgroundItem_->applyPosition(0, 0);
    room_->reorderChild(backgroundMenu_, kDimZ);

    boardItem_ = VYNButtonImage::imageAdd(kBoard, kBoard, this, &InjuryBoard::Board_BG);
    boardMenu_ = VYNButton::btnAdd(boardItem_, room_, centre.x, centre.y, nullptr);
    boardItem_->applyPosition(0, 0);
    room_->reorderChild(boardMenu_, kBoardZ);

    closeItem_ = VYNButtonImage::imageAdd(kClose, kClose, this, &InjuryBoard::bg_menu);
    const stage::Point closeAt = layout.point(kCloseX, kCloseY);
    closeMenu_ = VYNButton::btnAdd(closeItem_, room_, closeAt.x, closeAt.y, nullptr);
    closeItem_->applyPosition(0, 0);
    room_->reorderChild(closeMenu_, kTopZ);
}

void InjuryBoard::InjuryBoard_Update(float) {
    // Tested before the cursor is used as an index, so entry 10 is never read. With only step 0
    // complete, the first frame shows tick 0 with a burst, the next nine only advance the cursor,
    // and the eleventh stops the callback.
    if (InjuryBoard_Cursor > kTicks - 1) {
        InjuryBoard_Cursor = 0;
        stopReveal();
        return;
    }
    const int i = InjuryBoard_Cursor;
    if (Injury_Complete[i]) {
        ticks_[i]->applyHidden(false);
        burst(kRevealBurst, ticks_[i]->getPosition());
    }
    ++InjuryBoard_Cursor;
}

// Reached both from the reveal's own end and from closing; the flag makes the later call do
// nothing.
void InjuryBoard::stopReveal() {
    if (!revealing_) return;
    revealing_ = false;
    if (clock_) clock_->unscheduleEveryFrame();
}

void InjuryBoard::bg_menu(stage::Ref*) {
    if (InjuryBoard_Open != 1) return;
    closeOverlay();
}

// Callers must check that InjuryBoard_Open is 1, which also guarantees that the overlay's pointers
// are set.
void InjuryBoard::closeOverlay() {
    VYNSound::playEffect(kClick);
    InjuryBoard_Open = 0;
    stopReveal();

    // The shrink starts at 0.6 s (0.3 + 3 × 0.1) and ends at 0.7 s. The ticks do not shrink with
    // the board, so they hide just as it starts, and the dim background follows at 0.8 s.
    boardItem_->applyAction(stage::Sequence::create(
        stage::DelayTime::create(0.3f), stage::RotateBy::create(0.1f, 5), stage::RotateBy::create(0.1f, -5),
        stage::RotateBy::create(0.1f, 0), stage::ScaleTo::create(0.1f, 0), nullptr));
    // A close before the button has grown in (the armed back key) must not
    // let its pending grow bring it back over a closed board.
    closeItem_->stopAllActions();
    closeItem_->applyScale(0);
    backgroundMenu_->applyAction(stage::Sequence::create(stage::DelayTime::create(0.8f), stage::Hide::create(), nullptr));
    for (VYNImage* t : ticks_) {
        t->stopAllActions();
        t->applyAction(stage::Sequence::create(stage::DelayTime::create(0.6f), stage::Hide::create(), nullptr));
    }
}

void InjuryBoard::Board_BG(stage::Ref*) {}

// Works once per arming. After a touch that armed but opened nothing, the first back key returns
// true with nothing to close and the second returns false.
bool InjuryBoard::consumeArmedBackKey() {
    if (!armed_) return false;
    armed_ = false;
    if (InjuryBoard_Open == 1) closeOverlay();
    return true;
}

void InjuryBoard::Injury_CompleteParticle() {
    if (kind_ == PlayRoom::Fracture) stage::TextureCache::getInstance()->removeUnusedTextures();
    if (!smallItem_) {
        STAGE_LOGW(kTag, "completion cue before the small board was built; nothing shown");
        return;
    }
    const float u = VYNLayout().scale();
    // A cue can arrive while the growing-in or an earlier cue still runs, and two scale actions
    // would fight over the item. RotateTo and ScaleTo are absolute, so the item ends upright at
    // scale u wherever it was interrupted.
    smallItem_->stopAllActions();
    smallItem_->applyAction(stage::Spawn::create(
        stage::Sequence::create(stage::RotateTo::create(0.5f, 10), stage::RotateTo::create(0.5f, -20),
                                stage::RotateTo::create(0.5f, 0), nullptr),
        stage::Sequence::create(stage::ScaleTo::create(0.5f, 1.3f * u), stage::ScaleTo::create(0.5f, 0.9f * u),
                                stage::ScaleTo::create(0.5f, u), nullptr),
        nullptr));
    burst(kStars, smallMenu_->getPosition());
}

// The point is in the room's coordinates, which suits both callers because the ticks and the small
// menu are the room's children.
void InjuryBoard::burst(const char* file, const stage::Point& at) {
    const VYNLayout layout;
    stage::ParticleSystem* particle = VYNParticle::particleAdd(room_, file, at.x, at.y);
    layout.applyFit(particle, VYNFit::stretched());
    room_->reorderChild(particle, kTopZ);
    particle->setAutoRemoveOnFinish(true);
}
