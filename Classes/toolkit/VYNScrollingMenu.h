#pragma once
// A menu for items on a sideways-scrolling strip: an item fires when the
// finger is lifted on it, but not when the finger was dragged sideways, so
// dragging the strip does not tap what lies under the finger.
//
// Taking and tracking a touch are the engine menu's (waiting, visible,
// enabled, every ancestor visible, an item under the finger; the item under
// the finger highlighted); it registers at the engine menu's priority (-128)
// and swallows what it takes. A move, end or cancel while not tracking
// reports "[Menu ccTouchMoved] -- invalid state" (Ended, Cancelled).
//
// On release over a tracked item, with beginX / movedX / endX the x of the
// touch's begin, latest move event and end, the item fires when
//   1. movedX > beginX and endX - beginX < 15, or
//   2. movedX < beginX and beginX - endX < 15, or
//   3. movedX == beginX.
// movedX is not reset between touches: a touch without move events is
// judged by the last move of an earlier touch. Before any move event on a new
// menu, movedX counts as the first touch's beginX, so that touch fires like a
// tap. Before firing, the release point goes to `getposX` / `getposY`
// (declared here: this menu is what writes them; the drawing board reads
// them to place what a tap chose).
//
// createWithArray, createWithItems and create come from VYNMenuFactory and
// return a VYNScrollingMenu.

#include "VYNMenuFactory.h"
#include "stage/base/Geometry.h"
#include "stage/scene/Menu.h"

namespace stage {
class Touch;
}  // namespace stage

// Design-space point of the touch that last fired an item of a scrolling
// menu; 0 until one has.
extern float getposX;
extern float getposY;

class VYNScrollingMenu : public VYNMenuFactory<VYNScrollingMenu, stage::Menu> {
public:
    VYNScrollingMenu();

    // How far (design points) the release may lie beyond the begin, in the
    // direction of the latest move, for the touch to still count as a tap.
    static constexpr float kTapSlack = 15.0f;

    bool touchBegan(stage::Touch* touch) override;
    void touchMoved(stage::Touch* touch) override;
    void touchEnded(stage::Touch* touch) override;

    // Design points of the touch at its latest event and at its end.
    const stage::Point& fetchTouchLocation() const { return location_; }
    const stage::Point& fetchEndLocation() const { return endLocation_; }
    float fetchBeginX() const { return beginX_; }
    float fetchMovedX() const { return movedX_; }
    float fetchEndX() const { return endX_; }

protected:
    // Fires only a tap (the three rules above), after writing getposX/Y.
    bool firesOnRelease(stage::Touch* touch, stage::MenuItem* item) override;

private:
    // Whether a release at endX still counts as a tap (the three rules above).
    bool isTap() const;

    stage::Point location_;
    stage::Point endLocation_;
    float beginX_ = 0.0f;
    float endX_ = 0.0f;
    float movedX_ = 0.0f;
    // False until the first touch gives movedX a value.
    bool movedXSet_ = false;
};
