/*
 * One answer, firesOnLanding(), settles both ends of a touch, so an item fires either as the
 * finger lands or as it lifts, not at both.
 */
#include "VYNTouchMenu.h"

VYNTouchMenu::VYNTouchMenu() {
    setStateChecks({"[Menu ccTouchMoved] -- invalid state", "[Menu ccTouchEnded] -- invalid state",
                    "[Menu ccTouchCancelled] -- invalid state"});
}

bool VYNTouchMenu::initWithItems(const std::vector<stage::MenuItem*>& items) {
    if (!VYNButton::initWithItems(items)) return false;
    // Ordinary priority, and the touch goes on to the layers underneath.
    setTouchPriority(0);
    setSwallowsTouches(false);
    return true;
}

bool VYNTouchMenu::touchBegan(stage::Touch* touch) {
    if (!Menu::touchBegan(touch)) return false;
    // A refused touch has already returned, so selectedItem_ is the one this finger landed on.
    if (firesOnLanding()) activateNow(selectedItem_);
    return true;
}

bool VYNTouchMenu::firesOnRelease(stage::Touch* /*touch*/, stage::MenuItem* /*item*/) { return !firesOnLanding(); }
