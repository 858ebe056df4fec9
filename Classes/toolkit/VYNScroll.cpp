#include "VYNScroll.h"

#include <new>

#include "VYNLayout.h"
#include "VYNScrollingMenu.h"
#include "stage/action/EaseBackOut.h"
#include "stage/action/EaseBounce.h"
#include "stage/action/MoveTo.h"
#include "stage/base/Array.h"
#include "stage/core/Director.h"
#include "stage/core/Touch.h"
#include "stage/scene/MenuItem.h"

namespace {

// Tag of the menu's snap, page or fling motion, so a new one replaces it.
const int kMotionTag = 0x5C2011;
// Seconds: a page move, a fling, and the instant reset.
const float kPageTime = 0.1f;
const float kFlingTime = 0.2f;
const float kResetTime = 0.001f;
// A last drag step longer than this (design points) flings the strip.
const float kFlingStep = 10.0f;
// A fling goes three times the last drag step further.
const float kFlingFactor = 3.0f;

stage::Size winSize() { return stage::Director::getInstance()->getWinSize(); }

}  // namespace

VYNScroll* VYNScroll::create(stage::Array* items, float padding, const stage::Point& anchor,
                             SlideDirection1 direction) {
    VYNScroll* view = new (std::nothrow) VYNScroll();
    if (view && view->init(items, padding, anchor, direction)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

bool VYNScroll::init(stage::Array* items, float padding, const stage::Point& anchor, SlideDirection1 direction) {
    if (!Layer::init()) return false;
    padding_ = padding;
    anchor_ = anchor;
    direction_ = direction;
    scrollingOff_ = false;

    const VYNLayout layout(winSize());
    stage::Array* list = stage::Array::create();
    if (items) {
        for (stage::Ref* object : *items) {
            auto* item = dynamic_cast<stage::Node*>(object);
            if (!item) continue;
            // The item's own size stretched to the window, plus a 10-unit
            // margin across the strip; the last item's size stands for all.
            itemWidth_ = layout.sx() * (item->getContentSize().width + 10);
            itemHeight_ = layout.sy() * item->getContentSize().height;
            list->addObject(item);
        }
    }
    count_ = static_cast<float>(list->count());
    menu_ = VYNScrollingMenu::createWithArray(list);

    if (direction_ == kHorizontal) {
        halfLengthH_ = (padding_ * count_ + count_ * itemWidth_) * 0.5f;
        menu_->alignItemsHorizontallyWithPadding(padding_);
        menu_->setPosition(halfLengthH_ + anchor_.x, anchor_.y);
        addChild(menu_);
    } else if (direction_ == kVertical) {
        halfLengthV_ = (padding_ * count_ + count_ * itemHeight_) * 0.5f;
        menu_->alignItemsVerticallyWithPadding(padding_);
        menu_->setPosition(anchor_.x, layout.window().height - halfLengthV_);
        addChild(menu_);
    }
    // Any other direction: the menu exists but is not shown and never moves.

    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    return true;
}

// --- Pages ---------------------------------------------------------------

void VYNScroll::runMotion(stage::Action* action) {
    stopMotion();
    action->setTag(kMotionTag);
    menu_->runAction(action);
}

void VYNScroll::stopMotion() {
    if (menu_) menu_->stopActionByTag(kMotionTag);
}

void VYNScroll::slideTo(const stage::Point& to, float duration) {
    if (!menu_) return;
    runMotion(stage::EaseBounce::create(stage::MoveTo::create(duration, to)));
}

void VYNScroll::flingTo(const stage::Point& to) {
    if (!menu_) return;
    runMotion(stage::EaseBackOut::create(stage::MoveTo::create(kFlingTime, to)));
}

void VYNScroll::moveToNextPage() {
    const stage::Size win = winSize();
    if (direction_ == kHorizontal) {
        slideTo(stage::Point(win.width - halfLengthH_, anchor_.y), kPageTime);
    } else {
        slideTo(stage::Point(anchor_.x, halfLengthV_), kPageTime);
    }
}

void VYNScroll::moveToPreviousPage() {
    const stage::Size win = winSize();
    if (direction_ == kHorizontal) {
        slideTo(stage::Point(halfLengthH_ + anchor_.x, anchor_.y), kPageTime);
    } else {
        slideTo(stage::Point(anchor_.x, win.height - halfLengthV_), kPageTime);
    }
}

void VYNScroll::resetPosition() {
    const stage::Size win = winSize();
    if (direction_ == kHorizontal) {
        slideTo(stage::Point(halfLengthH_ + anchor_.x, anchor_.y), kResetTime);
    } else {
        slideTo(stage::Point(anchor_.x, win.height - halfLengthV_), kResetTime);
    }
}

bool VYNScroll::fitsInWindow() const {
    const stage::Size win = winSize();
    if (direction_ == kHorizontal) return 2 * halfLengthH_ <= win.width;
    if (direction_ == kVertical) return 2 * halfLengthV_ <= win.height;
    return false;
}

// --- Switches ------------------------------------------------------------

void VYNScroll::applyHidden(bool hidden) {
    if (menu_) menu_->setVisible(!hidden);
}

void VYNScroll::touchOff(bool off) {
    if (menu_) menu_->setTouchEnabled(!off);
    touchOff_ = off;
    if (!off) bringStripsAboveAhead();
}

// Menus of one priority are asked in the reverse order of their switching
// on, so a strip switched on after one stacked above it would take that
// strip's taps. Switching the strips above on again, bottom to top, keeps
// the one drawn on top first, whatever order a screen switches them on in.
void VYNScroll::bringStripsAboveAhead() {
    stage::Node* parent = getParent();
    if (!parent || !isRunning()) return;
    parent->sortAllChildren();
    bool above = false;
    for (stage::Node* child : parent->getChildren()) {
        if (child == this) {
            above = true;
            continue;
        }
        auto* strip = dynamic_cast<VYNScroll*>(child);
        if (!above || !strip || strip->touchOff_ || !strip->menu_) continue;
        // A strip whose menu is following a finger keeps its place.
        if (strip->menu_->getState() != stage::Menu::State::Waiting) continue;
        strip->menu_->setTouchEnabled(false);
        strip->menu_->setTouchEnabled(true);
    }
}

void VYNScroll::offScrolling(bool off) { scrollingOff_ = off; }

// --- Touches -------------------------------------------------------------

bool VYNScroll::touchBegan(stage::Touch* touch) {
    const stage::Point point = touch->getLocation();
    if (direction_ == kHorizontal) {
        bandLow_ = anchor_.y - itemHeight_ * 0.5f;
        bandHigh_ = anchor_.y + itemHeight_ * 0.5f;
        inBand_ = bandLow_ < point.y && point.y < bandHigh_;
    } else {
        bandLow_ = anchor_.x - itemWidth_ * 0.5f;
        bandHigh_ = anchor_.x + itemWidth_ * 0.5f;
        inBand_ = bandLow_ < point.x && point.x < bandHigh_;
    }
    lastPoint_ = point;
    return true;
}

void VYNScroll::touchMoved(stage::Touch* touch) {
    if (touchOff_ || !inBand_ || scrollingOff_ || !menu_) return;
    const stage::Point point = touch->getLocation();
    lastStep_ = lastPoint_ - point;
    if (direction_ == kHorizontal) {
        bandLow_ = anchor_.y - itemHeight_ * 0.5f;
        bandHigh_ = anchor_.y + itemHeight_ * 0.5f;
        if (bandLow_ < point.y && point.y < bandHigh_) {
            // A snap or fling still running sets the position again on its
            // next step, so it wins over this drag step.
            menu_->setPositionX(menu_->getPositionX() + (point.x - lastPoint_.x));
            lastPoint_ = point;
        }
    } else {
        bandLow_ = anchor_.x - itemWidth_ * 0.5f;
        bandHigh_ = anchor_.x + itemWidth_ * 0.5f;
        if (bandLow_ < point.x && point.x < bandHigh_) {
            menu_->setPositionY(menu_->getPositionY() + (point.y - lastPoint_.y));
            lastPoint_ = point;
        }
    }
}

void VYNScroll::touchEnded(stage::Touch* touch) { finishTouch(touch->getLocation(), true); }

// A cancel (the app sent to the background mid-drag, say) snaps a strip
// dragged past an end back inside, but never flings: the finger did not
// really let go with that speed.
void VYNScroll::touchCancelled(stage::Touch* touch) { finishTouch(touch->getLocation(), false); }

void VYNScroll::finishTouch(const stage::Point& point, bool mayFling) {
    if (scrollingOff_) return;
    const stage::Size win = winSize();
    if (menu_ && fitsInWindow()) {
        // Both ends are inside the window, so the rules for a strip longer
        // than the window would send it from one end's snap to the other's
        // on every touch. It has one place instead, its start: a touch
        // leaves it there, and a drag or fling ends back there.
        const bool atStart = direction_ == kHorizontal ? menu_->getPositionX() == halfLengthH_ + anchor_.x
                                                       : menu_->getPositionY() == win.height - halfLengthV_;
        if (!atStart) moveToPreviousPage();
    } else if (menu_ && direction_ == kHorizontal) {
        bandLow_ = anchor_.y - itemHeight_;
        bandHigh_ = anchor_.y + itemHeight_;
        const float x = menu_->getPositionX();
        if (x > halfLengthH_) {
            moveToPreviousPage();
        } else if (x < win.width - halfLengthH_) {
            moveToNextPage();
        } else if (mayFling && bandLow_ < point.y && point.y < bandHigh_) {
            // The last step is the previous point minus the current one, so a
            // positive dx is a drag to the left.
            const float dx = lastStep_.x;
            const float longStep = VYNLayout(win).x(75);
            if (dx > kFlingStep) {
                if (dx < longStep) {
                    flingTo(stage::Point(x - kFlingFactor * dx, menu_->getPositionY()));
                } else {
                    moveToNextPage();
                }
            } else if (dx < -kFlingStep) {
                if (dx <= -longStep) {
                    moveToPreviousPage();
                } else {
                    flingTo(stage::Point(x - kFlingFactor * dx, menu_->getPositionY()));
                }
            }
        }
    } else if (menu_ && direction_ == kVertical) {
        bandLow_ = anchor_.x - itemWidth_;
        bandHigh_ = anchor_.x + itemWidth_;
        const float y = menu_->getPositionY();
        if (y > halfLengthV_) {
            moveToNextPage();
        } else if (y < win.height - halfLengthV_) {
            moveToPreviousPage();
        } else if (mayFling && bandLow_ < point.x && point.x < bandHigh_) {
            const float dy = lastStep_.y;
            if (dy > kFlingStep || dy < -kFlingStep) {
                flingTo(stage::Point(menu_->getPositionX(), y - kFlingFactor * dy));
            }
        }
    }
    lastStep_ = stage::Point(0, 0);
    inBand_ = false;
}
