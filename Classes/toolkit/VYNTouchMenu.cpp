/*
 * Applies one set of touch rules to a menu whose derived class picks, through firesOnLanding(),
 * when an item fires. touchBegan records the item under the finger and starts tracking, touchMoved
 * hands the highlight from item to item, and touchEnded or touchCancelled goes back to waiting.
 * The four share selectedItem_ and state_.
 */
#include "VYNTouchMenu.h"

#include "stage/base/Check.h"
#include "stage/core/Touch.h"
#include "stage/scene/MenuItem.h"

bool VYNTouchMenu::initWithItems(const std::vector<stage::MenuItem*>& items) {
    if (!VYNButton::initWithItems(items)) return false;
    // Ordinary priority, and the touch goes on to the layers underneath.
    setTouchPriority(0);
    setSwallowsTouches(false);
    return true;
}

bool VYNTouchMenu::touchBegan(stage::Touch* touch) {
    if (!canTakeTouch()) return false;
    selectedItem_ = itemForTouch(touch);
    if (!selectedItem_) return false;
    state_ = State::TrackingTouch;
    if (!firesOnLanding()) {
        selectedItem_->selected();
        return true;
    }
    // The callback may change scenes or take this menu down.
    retain();
    // A local pointer with its own retain keeps the item alive through activate(), whatever the
    // callback does to selectedItem_ or the menu's children.
    stage::MenuItem* item = selectedItem_;
    item->retain();
    item->selected();
    item->activate();
    item->release();
    release();
    return true;
}

void VYNTouchMenu::touchMoved(stage::Touch* touch) {
    STAGE_CHECK(state_ == State::TrackingTouch, "[Menu ccTouchMoved] -- invalid state");
    stage::MenuItem* item = itemForTouch(touch);
    // Also true when both are null, so a finger moving within one item or outside them all changes
    // nothing.
    if (item == selectedItem_) return;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = item;
    if (selectedItem_) selectedItem_->selected();
}

void VYNTouchMenu::touchEnded(stage::Touch* /*touch*/) {
    STAGE_CHECK(state_ == State::TrackingTouch, "[Menu ccTouchEnded] -- invalid state");
    if (firesOnLanding()) {
        letGo();
        return;
    }
    // The callback may change scenes or take this menu down.
    retain();
    stage::MenuItem* item = selectedItem_;
    // Waiting is set before the callback, so the menu is no longer tracking while activate() runs.
    state_ = State::Waiting;
    if (item) {
        item->retain();
        item->unselected();
        item->activate();
        item->release();
    }
    release();
}

void VYNTouchMenu::touchCancelled(stage::Touch* /*touch*/) {
    STAGE_CHECK(state_ == State::TrackingTouch, "[Menu ccTouchCancelled] -- invalid state");
    letGo();
}

void VYNTouchMenu::letGo() {
    if (selectedItem_) selectedItem_->unselected();
    state_ = State::Waiting;
}
