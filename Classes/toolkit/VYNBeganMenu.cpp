#include "VYNBeganMenu.h"

#include <vector>

#include "stage/base/Array.h"
#include "stage/base/Check.h"
#include "stage/core/Touch.h"
#include "stage/scene/MenuItem.h"

VYNBeganMenu* VYNBeganMenu::build(const std::vector<stage::MenuItem*>& items) {
    VYNBeganMenu* menu = makeMenu<VYNBeganMenu>(items);
    // Ordinary priority, and the touch goes on to the layers underneath.
    menu->setTouchPriority(0);
    menu->setSwallowsTouches(false);
    return menu;
}

VYNBeganMenu* VYNBeganMenu::createWithArray(stage::Array* items) {
    std::vector<stage::MenuItem*> list;
    if (items) {
        for (stage::Ref* object : *items) {
            if (auto* item = dynamic_cast<stage::MenuItem*>(object)) list.push_back(item);
        }
    }
    return build(list);
}

VYNBeganMenu* VYNBeganMenu::createWithItems(stage::MenuItem* first, va_list args) {
    std::vector<stage::MenuItem*> list;
    for (stage::MenuItem* item = first; item; item = va_arg(args, stage::MenuItem*)) list.push_back(item);
    return build(list);
}

VYNBeganMenu* VYNBeganMenu::create(stage::MenuItem* first, ...) {
    va_list args;
    va_start(args, first);
    VYNBeganMenu* menu = createWithItems(first, args);
    va_end(args);
    return menu;
}

VYNBeganMenu* VYNBeganMenu::create() { return build({}); }

VYNBeganMenu* VYNBeganMenu::btnAdd(stage::Node* parent, float x, float y, stage::MenuItem* first, ...) {
    va_list args;
    va_start(args, first);
    VYNBeganMenu* menu = createWithItems(first, args);
    va_end(args);
    menu->setPosition(x, y);
    STAGE_CHECK(parent != nullptr, "VYNBeganMenu::btnAdd: no parent");
    if (parent) parent->addChild(menu);
    return menu;
}

bool VYNBeganMenu::touchBegan(stage::Touch* touch) {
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

void VYNBeganMenu::touchMoved(stage::Touch* touch) {
    STAGE_CHECK(state_ == State::TrackingTouch, "[Menu ccTouchMoved] -- invalid state");
    stage::MenuItem* item = itemForTouch(touch);
    if (item == selectedItem_) return;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = item;
    if (selectedItem_) selectedItem_->selected();
}

void VYNBeganMenu::touchEnded(stage::Touch* touch) {
    STAGE_CHECK(state_ == State::TrackingTouch, "[Menu ccTouchEnded] -- invalid state");
    if (selectedItem_) selectedItem_->unselected();
    state_ = State::Waiting;
}

void VYNBeganMenu::touchCancelled(stage::Touch* touch) {
    STAGE_CHECK(state_ == State::TrackingTouch, "[Menu ccTouchCancelled] -- invalid state");
    if (selectedItem_) selectedItem_->unselected();
    state_ = State::Waiting;
}
