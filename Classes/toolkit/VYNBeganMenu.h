#pragma once
// A menu that fires an item the moment a finger lands on it. Sliding onto
// another item only highlights that one; lifting the finger fires nothing.
// It takes touches at priority 0 and lets them through to the nodes below
// (VYNTouchMenu). createWithArray, createWithItems and create come from
// VYNMenuFactory and return a VYNBeganMenu.

#include "VYNMenuFactory.h"
#include "VYNTouchMenu.h"

namespace stage {
class MenuItem;
class Node;
}  // namespace stage

class VYNBeganMenu : public VYNMenuFactory<VYNBeganMenu, VYNTouchMenu> {
public:
    // A menu of all the items (up to the first null) at (x, y), added to
    // the parent.
    static VYNBeganMenu* btnAdd(stage::Node* parent, float x, float y, stage::MenuItem* first, ...);

protected:
    bool firesOnLanding() const override { return true; }
};
