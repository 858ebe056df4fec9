/*
 * Builds the overlay hidden at zero scale, lets it grow in, and turns a tap on a colour or on the
 * close button into one shared closing sequence. A colour tap first stores its tag in a shared
 * variable and then runs the same close as the close button, so both ways out differ only in that
 * tag. The close plays its animations and starts a one-shot timer, whose callback raises the
 * result flags and hides the layer. Nothing is returned to the opener, which has to watch those
 * flags.
 */
#include "BandAidGlobalView.h"

#include <cstdio>

#include "GameState.h"
#include "VYNButton.h"
#include "VYNButtonImage.h"
#include "VYNLayout.h"
#include "VYNSound.h"
#include "VYNTimer.h"
#include "stage/action/CallFunc.h"
#include "stage/action/DelayTime.h"
#include "stage/action/RotateBy.h"
#include "stage/action/RotateTo.h"
#include "stage/action/ScaleTo.h"
#include "stage/action/Sequence.h"
#include "stage/action/Spawn.h"
#include "stage/base/Log.h"
#include "stage/core/Director.h"
#include "stage/render/TextureCache.h"

using namespace stage;

namespace {

const char* const kTag = "BandAid";

// Grid columns and rows, layout units: tag t sits at column t mod 4, row t div 4.
const float kColumnX[4] = {204, 324, 444, 564};
const float kRowY[3] = {703, 513, 323};
// The close button's menu, layout units.
const Point kClose{649, 800};

}  // namespace

BandAidGlobalView::~BandAidGlobalView() = default;

bool BandAidGlobalView::init() {
    if (!VYNScreen::init()) return false;
    // The tag is shared and outlives this layer, so without the reset a close with no choice would
    // report the colour picked in an earlier chooser.
    Bandaid_Color_Tag = 0;
    setTouchEnabled(true);
    window_ = Director::getInstance()->getWinSize();
    const VYNLayout layout(window_);
    const Point centre(window_.width / 2, window_.height / 2);

    backgroundItem_ =
        VYNButtonImage::imageAdd("Custom_Popup_Bg.png", "Custom_Popup_Bg.png", this, &BandAidGlobalView::mainbgAction);
    layout.applyFit(backgroundItem_, VYNFit::stretched());
    backgroundMenu_ = VYNButton::btnAdd(backgroundItem_, this, centre.x, centre.y);

    plateItem_ =
        VYNButtonImage::imageAdd("plate_pad.png", "plate_pad.png", this, &BandAidGlobalView::bandaidPlateAction);
    layout.applyFit(plateItem_, VYNFit::layoutScale());
    plateMenu_ = VYNButton::btnAdd(plateItem_, this, centre.x, centre.y);

    bandAidCreate();
    return true;
}

void BandAidGlobalView::bandAidCreate() {
    const VYNLayout layout(window_);
    for (int t = 0; t < kColours; ++t) {
        char picture[32];
        // File numbers start at 1 and tags at 0: tag 0 loads pad_belt_1.png and tag 11
        // pad_belt_12.png.
        std::snprintf(picture, sizeof picture, "pad_belt_%d.png", t + 1);
        VYNButtonImage* item = VYNButtonImage::imageAdd(picture, picture, this, &BandAidGlobalView::bandAidColorAction);
        item->setScale(0.0f, 0.0f);
        item->applyTag(t);
        colourItems_[t] = item;
        colourMenus_[t] = VYNButton::btnAdd(item, this, 10000.0f, 10000.0f);
    }

    closeItem_ =
        VYNButtonImage::imageAdd("Menu_close.png", "Menu_close.png", this, &BandAidGlobalView::bandAidCloseAction);
    layout.applyFit(closeItem_, VYNFit::layoutScale());
    const Point close = layout.point(kClose.x, kClose.y);
    closeMenu_ = VYNButton::btnAdd(closeItem_, this, close.x, close.y);
    closeItem_->runAction(Sequence::create({DelayTime::create(0.5f), RotateTo::create(0.2f, 10.0f),
                                            RotateTo::create(0.2f, -10.0f), RotateTo::create(0.2f, 0.0f)}));

    // The 0.2 s delay equals the time the whole layer takes to grow in, so the colours start to
    // appear as it reaches full size. They end at the layout's own x and y scales, not at 1.
    for (VYNButtonImage* item : colourItems_) {
        item->stopAllActions();
        item->runAction(
            Sequence::createWithTwoActions(DelayTime::create(0.2f), ScaleTo::create(0.2f, layout.sx(), layout.sy())));
    }
    // Moves each menu from its parking place at 10000 into the grid; tag 6, for example, gets
    // column 2 and row 1, which is (444, 513).
    for (int t = 0; t < kColours; ++t) layout.move(colourMenus_[t], kColumnX[t % 4], kRowY[t / 4]);

    VYNSound::playEffect("choose your bandage plz.mp3");

    setScale(0.0f);
    runAction(Spawn::createWithTwoActions(ScaleTo::create(0.2f, 1.0f), RotateBy::create(0.2f, 360.0f)));
}

void BandAidGlobalView::bandAidColorAction(Ref* item) {
    auto* node = dynamic_cast<Node*>(item);
    if (!node) return;
    Bandaid_Color_Tag = node->getTag();
    STAGE_LOGD(kTag, "Test --> %d", Bandaid_Color_Tag);
    // Runs after the tag is stored, because the close reads it to pick the item that wiggles.
    bandAidCloseAction();
}

// Timeline from the tap: the wiggle fills 0 to 0.6 s, the colours shrink from 0.6 to 0.8 s, the
// plate starts to shrink at 1.0 s and the layer hides at 1.3 s.
void BandAidGlobalView::bandAidCloseAction(Ref*) {
    VYNSound::playEffect("setting button.mp3");
    // With no choice made the tag is still 0, so the first colour wiggles on a plain close too.
    // The turns 25, -50 and 25 add up to zero and leave the item upright.
    if (VYNButtonImage* chosen = colourItem(Bandaid_Color_Tag)) {
        chosen->stopAllActions();
        chosen->runAction(Sequence::create(
            {RotateBy::create(0.2f, 25.0f), RotateBy::create(0.2f, -50.0f), RotateBy::create(0.2f, 25.0f)}));
    }
    // Comes after the wiggle's stopAllActions, which would otherwise cancel the chosen item's
    // shrink.
    for (VYNButtonImage* item : colourItems_) {
        item->applyEnabled(false);
        item->runAction(Sequence::createWithTwoActions(DelayTime::create(0.6f), ScaleTo::create(0.2f, 0.0f)));
    }
    closeItem_->runAction(ScaleTo::create(0.5f, 0.0f));
    plateItem_->runAction(Sequence::createWithTwoActions(DelayTime::create(1.0f), ScaleTo::create(0.4f, 0.0f)));
    VYNTimer::VYNScheduleOnce(this, &BandAidGlobalView::HideLayer, 1.3f);
}

void BandAidGlobalView::HideLayer(float) {
    // Both values are set in one call, so a poll that sees the check flag true also finds the 1 it
    // needs to go on.
    Bandage_injury_done = 1;
    bandaidSelectionCheck = true;
    setVisible(false);
}

void BandAidGlobalView::mainbgAction(Ref*) {}

void BandAidGlobalView::bandaidPlateAction(Ref*) {}

// Gives null for a tag outside 0 to 11, so callers have to test the result.
VYNButtonImage* BandAidGlobalView::colourItem(int tag) const {
    if (tag < 0 || tag >= kColours) return nullptr;
    return colourItems_[tag];
}

void BandAidGlobalView::touchesBegan(const TouchSet& touches) {
    storeLocation(touches);
    TextureCache::getInstance()->removeUnusedTextures();
}

void BandAidGlobalView::touchesMoved(const TouchSet& touches) { storeLocation(touches); }

void BandAidGlobalView::fingerLifted(const TouchSet&) {
    STAGE_LOGD(kTag, "->setPosition(POSX*%3.0f, POSY*%3.0f);", location_.x, location_.y);
}
