#pragma once
// The touch rules VYNBeganMenu, VYNMoveMenu and VYNMenuPanel share. They take
// touches at priority 0 and let them through to the nodes below, so a layer
// underneath that listens for touches sees them too. A touch is taken as by
// the engine menu (waiting, visible, enabled, every ancestor visible, an item
// under the finger), and tracked by it: while it moves, the item under the
// finger is the highlighted, tracked one. A derived menu says when an item
// fires:
//   - on landing: the item is selected and fires at once; lifting the finger
//     only unselects the tracked item;
//   - on lifting (the engine menu's rule): the item is selected on landing
//     and the tracked item fires when the finger is lifted.
// A move, end or cancel while not tracking reports the failed check
// "[Menu ccTouchMoved] -- invalid state" (Ended, Cancelled) and goes on.

#include <vector>

#include "VYNButton.h"

namespace stage {
class MenuItem;
class Touch;
}  // namespace stage

class VYNTouchMenu : public VYNButton {
public:
    VYNTouchMenu();

    // The engine menu's set-up, then priority 0 and not swallowing. It hides
    // the engine menu's initWithItems, so the factories of the derived menus
    // (VYNMenuFactory) use this one.
    bool initWithItems(const std::vector<stage::MenuItem*>& items);

    // The engine menu's, then the item fires at once when it fires on landing.
    bool touchBegan(stage::Touch* touch) override;

protected:
    // true: an item fires when a finger lands on it; false: when the finger
    // is lifted on it.
    virtual bool firesOnLanding() const = 0;
    // A lifted finger fires the item only when landing did not.
    bool firesOnRelease(stage::Touch* touch, stage::MenuItem* item) override;
};
