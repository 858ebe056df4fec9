/*
 * Follows one touch from begin to release and fires the item under it unless the finger travelled
 * too far sideways. touchBegan picks the item and enters TrackingTouch, the state the other
 * handlers insist on; touchMoved keeps the highlight under the finger. touchEnded and
 * touchCancelled return the menu to Waiting, and only touchEnded can activate an item.
 */
#include "VYNScrollingMenu.h"

#include "GameState.h"
#include "stage/base/Check.h"
#include "stage/core/Touch.h"
#include "stage/scene/MenuItem.h"

bool VYNScrollingMenu::touchBegan(stage::Touch* touch) {
    location_ = touch->getLocation();
    beginX_ = location_.x;
    // Runs before the touch can be refused, so even a touch that is not taken seeds movedX_.
    if (!movedXSet_) {
        movedX_ = beginX_;
        movedXSet_ = true;
    }
    if (!canTakeTouch()) return false;
    selectedItem_ = itemForTouch(touch);
    if (!selectedItem_) return false;
    state_ = State::TrackingTouch;
    selectedItem_->selected();
    return true;
}

void VYNScrollingMenu::touchMoved(stage::Touch* touch) {
    STAGE_CHECK(state_ == State::TrackingTouch, "[Menu ccTouchMoved] -- invalid state");
    location_ = touch->getLocation();
    movedX_ = location_.x;
    stage::MenuItem* item = itemForTouch(touch);
    if (item == selectedItem_) return;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = item;
    if (selectedItem_) selectedItem_->selected();
}

bool VYNScrollingMenu::isTap() const {
    // The difference is signed: with begin 100 and latest move 130, a release at 110 (10) or 90
    // (-10) is a tap, one at 115 (15) is not.
    if (movedX_ > beginX_) return endX_ - beginX_ < kTapSlack;
    if (movedX_ < beginX_) return beginX_ - endX_ < kTapSlack;
    return true;
}

void VYNScrollingMenu::touchEnded(stage::Touch* touch) {
    STAGE_CHECK(state_ == State::TrackingTouch, "[Menu ccTouchEnded] -- invalid state");
    location_ = touch->getLocation();
    endLocation_ = location_;
    endX_ = location_.x;
    // The callback may change scenes or take this menu down.
    retain();
    stage::MenuItem* item = selectedItem_;
    // Set before activate, so the callback already finds the menu waiting.
    state_ = State::Waiting;
    if (item) {
        item->retain();
        item->unselected();
        if (isTap()) {
            getposX = endLocation_.x;
            getposY = endLocation_.y;
            item->activate();
        }
        item->release();
    }
    release();
}

void VYNScrollingMenu::touchCancelled(stage::Touch* /*touch*/) {
    STAGE_CHECK(state_ == State::TrackingTouch, "[Menu ccTouchCancelled] -- invalid state");
    if (selectedItem_) selectedItem_->unselected();
    state_ = State::Waiting;
}
