#pragma once
// A menu with the engine menu's rule (the item under the finger is
// highlighted and fires when the finger is lifted on it) that takes touches
// at priority 0 and lets them through, so a layer underneath that listens
// for touches sees them too (VYNTouchMenu). createWithArray, createWithItems
// and create come from VYNMenuFactory and return a VYNMenuPanel.

#include "VYNMenuFactory.h"
#include "VYNTouchMenu.h"

namespace stage {
class MenuItem;
class Node;
}  // namespace stage

class VYNMenuPanel : public VYNMenuFactory<VYNMenuPanel, VYNTouchMenu> {
public:
    // A menu of all the items (up to the first null) at (x, y), added to
    // the parent.
    static VYNMenuPanel* btnAdd(stage::Node* parent, float x, float y, stage::MenuItem* first, ...);

protected:
    bool firesOnLanding() const override { return false; }
};
