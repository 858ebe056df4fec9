#include "VYNMoveMenu.h"

#include <vector>

#include "stage/base/Array.h"
#include "stage/base/Check.h"
#include "stage/core/Touch.h"
#include "stage/scene/MenuItem.h"

VYNMoveMenu* VYNMoveMenu::build(const std::vector<stage::MenuItem*>& items) {
    VYNMoveMenu* menu = makeMenu<VYNMoveMenu>(items);
    // Ordinary priority, and the touch goes on to the layers underneath.
    menu->setTouchPriority(0);
    menu->setSwallowsTouches(false);
    return menu;
}

VYNMoveMenu* VYNMoveMenu::createWithArray(stage::Array* items) {
    std::vector<stage::MenuItem*> list;
    if (items) {
        for (stage::Ref* object : *items) {
            if (auto* item = dynamic_cast<stage::MenuItem*>(object)) list.push_back(item);
        }
    }
    return build(list);
}

VYNMoveMenu* VYNMoveMenu::createWithItems(stage::MenuItem* first, va_list args) {
    std::vector<stage::MenuItem*> list;
    for (stage::MenuItem* item = first; item; item = va_arg(args, stage::MenuItem*)) list.push_back(item);
    return build(list);
}

VYNMoveMenu* VYNMoveMenu::create(stage::MenuItem* first, ...) {
    va_list args;
    va_start(args, first);
    VYNMoveMenu* menu = createWithItems(first, args);
    va_end(args);
    return menu;
}

VYNMoveMenu* VYNMoveMenu::create() { return build({}); }

VYNMoveMenu* VYNMoveMenu::btnAdd(stage::MenuItem* first, stage::Node* parent, double x, double y, ...) {
    std::vector<stage::MenuItem*> list;
    if (first) {
        list.push_back(first);
        va_list args;
        va_start(args, y);
        for (stage::MenuItem* item = va_arg(args, stage::MenuItem*); item; item = va_arg(args, stage::MenuItem*)) {
            list.push_back(item);
        }
        va_end(args);
    }
    VYNMoveMenu* menu = build(list);
    menu->setPosition(static_cast<float>(x), static_cast<float>(y));
    STAGE_CHECK(parent != nullptr, "VYNMoveMenu::btnAdd: no parent");
    if (parent) parent->addChild(menu);
    return menu;
}

bool VYNMoveMenu::touchBegan(stage::Touch* touch) {
    if (!canTakeTouch()) return false;
    selectedItem_ = itemForTouch(touch);
    if (!selectedItem_) return false;
    state_ = State::TrackingTouch;
    // The callback may change scenes or take this menu down.
    retain();
    stage::MenuItem* item = selectedItem_;
    item->retain();
    item->selected();
    item->activate();
    item->release();
    release();
    return true;
}

void VYNMoveMenu::touchMoved(stage::Touch* touch) {
    STAGE_CHECK(state_ == State::TrackingTouch, "[Menu ccTouchMoved] -- invalid state");
    stage::MenuItem* item = itemForTouch(touch);
    if (item == selectedItem_) return;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = item;
    if (selectedItem_) selectedItem_->selected();
}

void VYNMoveMenu::touchEnded(stage::Touch* touch) {
    STAGE_CHECK(state_ == State::TrackingTouch, "[Menu ccTouchEnded] -- invalid state");
    if (selectedItem_) selectedItem_->unselected();
    state_ = State::Waiting;
}

void VYNMoveMenu::touchCancelled(stage::Touch* touch) {
    STAGE_CHECK(state_ == State::TrackingTouch, "[Menu ccTouchCancelled] -- invalid state");
    if (selectedItem_) selectedItem_->unselected();
    state_ = State::Waiting;
}
