#include "VYNMenuPanel.h"

#include <vector>

#include "stage/base/Array.h"
#include "stage/base/Check.h"
#include "stage/core/Touch.h"
#include "stage/scene/MenuItem.h"

VYNMenuPanel* VYNMenuPanel::build(const std::vector<stage::MenuItem*>& items) {
    VYNMenuPanel* menu = makeMenu<VYNMenuPanel>(items);
    // Ordinary priority, and the touch goes on to the layers underneath.
    menu->setTouchPriority(0);
    menu->setSwallowsTouches(false);
    return menu;
}

VYNMenuPanel* VYNMenuPanel::createWithArray(stage::Array* items) {
    std::vector<stage::MenuItem*> list;
    if (items) {
        for (stage::Ref* object : *items) {
            if (auto* item = dynamic_cast<stage::MenuItem*>(object)) list.push_back(item);
        }
    }
    return build(list);
}

VYNMenuPanel* VYNMenuPanel::createWithItems(stage::MenuItem* first, va_list args) {
    std::vector<stage::MenuItem*> list;
    for (stage::MenuItem* item = first; item; item = va_arg(args, stage::MenuItem*)) list.push_back(item);
    return build(list);
}

VYNMenuPanel* VYNMenuPanel::create(stage::MenuItem* first, ...) {
    va_list args;
    va_start(args, first);
    VYNMenuPanel* menu = createWithItems(first, args);
    va_end(args);
    return menu;
}

VYNMenuPanel* VYNMenuPanel::create() { return build({}); }

VYNMenuPanel* VYNMenuPanel::btnAdd(stage::Node* parent, float x, float y, stage::MenuItem* first, ...) {
    va_list args;
    va_start(args, first);
    VYNMenuPanel* menu = createWithItems(first, args);
    va_end(args);
    menu->setPosition(x, y);
    STAGE_CHECK(parent != nullptr, "VYNMenuPanel::btnAdd: no parent");
    if (parent) parent->addChild(menu);
    return menu;
}

bool VYNMenuPanel::touchBegan(stage::Touch* touch) {
    if (!canTakeTouch()) return false;
    selectedItem_ = itemForTouch(touch);
    if (!selectedItem_) return false;
    state_ = State::TrackingTouch;
    selectedItem_->selected();
    return true;
}

void VYNMenuPanel::touchMoved(stage::Touch* touch) {
    STAGE_CHECK(state_ == State::TrackingTouch, "[Menu ccTouchMoved] -- invalid state");
    stage::MenuItem* item = itemForTouch(touch);
    if (item == selectedItem_) return;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = item;
    if (selectedItem_) selectedItem_->selected();
}

void VYNMenuPanel::touchEnded(stage::Touch* touch) {
    STAGE_CHECK(state_ == State::TrackingTouch, "[Menu ccTouchEnded] -- invalid state");
    // The callback may change scenes or take this menu down.
    retain();
    stage::MenuItem* item = selectedItem_;
    state_ = State::Waiting;
    if (item) {
        item->retain();
        item->unselected();
        item->activate();
        item->release();
    }
    release();
}

void VYNMenuPanel::touchCancelled(stage::Touch* touch) {
    STAGE_CHECK(state_ == State::TrackingTouch, "[Menu ccTouchCancelled] -- invalid state");
    if (selectedItem_) selectedItem_->unselected();
    state_ = State::Waiting;
}
