/*
 * Holds a target and a member function to call when the item is activated, together with the
 * selected flag that subclasses turn into visuals.
 */
#include "stage/scene/MenuItem.h"

namespace stage {

MenuItem* MenuItem::create(Ref* target, MenuSelector selector) {
    MenuItem* item = new MenuItem();
    item->initWithTarget(target, selector);
    item->autorelease();
    return item;
}

MenuItem::MenuItem() { anchorPoint_ = Point(0.5f, 0.5f); }

bool MenuItem::initWithTarget(Ref* target, MenuSelector selector) {
    setTarget(target, selector);
    return true;
}

void MenuItem::setTarget(Ref* target, MenuSelector selector) {
    // No reference is taken here, so the target must stay alive for as long as the item can be
    // activated.
    target_ = target;
    selector_ = selector;
}

// Covers the item in its parent's coordinates, without scale or rotation. Position (100, 50), size
// 40 x 20 and a centred anchor give the origin (80, 40).
Rect MenuItem::rect() const {
    return Rect(position_.x - contentSize_.width * anchorPoint_.x, position_.y - contentSize_.height * anchorPoint_.y,
                contentSize_.width, contentSize_.height);
}

void MenuItem::activate() {
    if (!enabled_ || !target_ || !selector_) return;
    // The callback may remove this item; keep it alive until we return.
    retain();
    (target_->*selector_)(this);
    release();
}

void MenuItem::selected() { selected_ = true; }

void MenuItem::unselected() { selected_ = false; }

}  // namespace stage
