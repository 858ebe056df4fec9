#pragma once
// A paging strip of menu items: a layer holding one VYNScrollingMenu with
// every item in a row (horizontal) or a column (vertical). The layer sees
// every touch first (priority -150, not swallowing) and drags, flings and
// snaps the menu; the menu itself decides whether a touch was a tap.
//
// Sizes are design points. The anchor is the strip's left end and centre
// line (horizontal) or its centre line (vertical). A touch only drags the
// strip when it began inside the strip's band (the item height around the
// centre line, or the item width for a vertical strip). On release past
// either end the strip snaps back in 0.1 s; a quick last drag step flings it.
// Only the last drag step counts for a fling, not the whole drag. A strip no
// longer than the window has nowhere to page to: it stays at its start, and
// after a drag it snaps back there in 0.1 s.

#include "stage/base/Geometry.h"
#include "stage/scene/Layer.h"

namespace stage {
class Array;
class Touch;
}  // namespace stage

class VYNScrollingMenu;

// 1 = horizontal strip, 0 = vertical strip.
using SlideDirection1 = int;

class VYNScroll : public stage::Layer {
public:
    static constexpr SlideDirection1 kVertical = 0;
    static constexpr SlideDirection1 kHorizontal = 1;
    // Touch priority: ahead of the menus (-128) so the strip sees every touch.
    static constexpr int kTouchPriority = -150;

    // Autoreleased; null when the layer cannot initialise. `items` holds the
    // strip's menu items in order; `padding` is the gap between items.
    static VYNScroll* create(stage::Array* items, float padding, const stage::Point& anchor,
                             SlideDirection1 direction);
    // The layer's own init() stays visible beside this one.
    using stage::Layer::init;
    bool init(stage::Array* items, float padding, const stage::Point& anchor, SlideDirection1 direction);

    // Right (horizontal) or top (vertical) end of the strip to the window's
    // edge, 0.1 s; left end to the anchor, or bottom end to the window's
    // bottom edge, 0.1 s; the same at once (0.001 s).
    void moveToNextPage();
    void moveToPreviousPage();
    void resetPosition();

    // true hides the strip's menu.
    void applyHidden(bool hidden);
    // true switches the menu's touches off (no taps, no drags).
    void touchOff(bool off);
    // true keeps the strip still; its items still take taps.
    void offScrolling(bool off);
    int fetchCount() const { return static_cast<int>(count_); }

    VYNScrollingMenu* fetchMenu() const { return menu_; }
    float fetchHalfLength() const { return direction_ == kHorizontal ? halfLengthH_ : halfLengthV_; }
    float fetchItemWidth() const { return itemWidth_; }
    float fetchItemHeight() const { return itemHeight_; }
    bool fetchTouchOff() const { return touchOff_; }
    bool fetchScrollingOff() const { return scrollingOff_; }

    bool touchBegan(stage::Touch* touch) override;
    void touchMoved(stage::Touch* touch) override;
    void touchEnded(stage::Touch* touch) override;
    void touchCancelled(stage::Touch* touch) override;

private:
    // Moves the menu to `to` in `duration` s, linear timing (the plain
    // bounce ease), replacing any strip motion still running.
    void slideTo(const stage::Point& to, float duration);
    // The fling: 0.2 s to `to` with back-out easing.
    void flingTo(const stage::Point& to);
    void runMotion(stage::Action* action);
    void stopMotion();
    // The release rules; also used for a cancelled touch (without the
    // fling) so that a strip dragged past its end never stays there.
    void finishTouch(const stage::Point& point, bool mayFling);
    // The whole strip is no longer than the window along its direction.
    bool fitsInWindow() const;
    // Switches the menus of the running strips drawn above this one on
    // again, so they stay ahead of it in the touch order.
    void bringStripsAboveAhead();

    stage::Point lastPoint_;
    stage::Point anchor_;
    SlideDirection1 direction_ = kHorizontal;
    VYNScrollingMenu* menu_ = nullptr;
    float itemWidth_ = 0.0f;
    float itemHeight_ = 0.0f;
    float padding_ = 0.0f;
    float count_ = 0.0f;
    float halfLengthH_ = 0.0f;
    float halfLengthV_ = 0.0f;
    float bandLow_ = 0.0f;
    float bandHigh_ = 0.0f;
    bool touchOff_ = false;
    bool inBand_ = false;
    bool scrollingOff_ = false;
    stage::Point lastStep_;
};
