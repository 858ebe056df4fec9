/*
 * Records the x of a touch's begin, latest move and end, then lets an item fire only when these
 * describe a tap. Each touch override stores its values before handing over to the engine menu, so
 * code reached from there sees current ones.
 */
#include "VYNScrollingMenu.h"

#include "stage/core/Touch.h"

float getposX = 0.0f;
float getposY = 0.0f;

VYNScrollingMenu::VYNScrollingMenu() {
    setStateChecks({"[Menu ccTouchMoved] -- invalid state", "[Menu ccTouchEnded] -- invalid state",
                    "[Menu ccTouchCancelled] -- invalid state"});
}

bool VYNScrollingMenu::touchBegan(stage::Touch* touch) {
    location_ = touch->getLocation();
    beginX_ = location_.x;
    if (!movedXSet_) {
        movedX_ = beginX_;
        movedXSet_ = true;
    }
    return Menu::touchBegan(touch);
}

void VYNScrollingMenu::touchMoved(stage::Touch* touch) {
    location_ = touch->getLocation();
    movedX_ = location_.x;
    Menu::touchMoved(touch);
}

// With beginX_ 100 and movedX_ 130, a release at 112 gives 12 and passes, while one at 115 gives
// 15 and fails.
bool VYNScrollingMenu::isTap() const {
    if (movedX_ > beginX_) return endX_ - beginX_ < kTapSlack;
    if (movedX_ < beginX_) return beginX_ - endX_ < kTapSlack;
    return true;
}

void VYNScrollingMenu::touchEnded(stage::Touch* touch) {
    location_ = touch->getLocation();
    endLocation_ = location_;
    endX_ = location_.x;
    Menu::touchEnded(touch);
}

bool VYNScrollingMenu::firesOnRelease(stage::Touch* /*touch*/, stage::MenuItem* /*item*/) {
    if (!isTap()) return false;
    getposX = endLocation_.x;
    getposY = endLocation_.y;
    return true;
}
