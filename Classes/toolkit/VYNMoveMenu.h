#pragma once
// A menu that fires an item the moment a finger lands on it, like
// VYNBeganMenu: sliding onto another item only highlights that one and
// lifting the finger fires nothing. It takes touches at priority 0 and lets
// them through to the nodes below (VYNTouchMenu). Its btnAdd takes the first
// item first. createWithArray, createWithItems and create come from
// VYNMenuFactory and return a VYNMoveMenu.

#include "VYNMenuFactory.h"
#include "VYNTouchMenu.h"

namespace stage {
class MenuItem;
class Node;
}  // namespace stage

class VYNMoveMenu : public VYNMenuFactory<VYNMoveMenu, VYNTouchMenu> {
public:
    // A menu of `first` and the further items (up to the first null) at
    // (x, y), added to the parent. x and y are doubles so that the variadic
    // list can be read after them.
    static VYNMoveMenu* btnAdd(stage::MenuItem* first, stage::Node* parent, double x, double y, ...);

protected:
    bool firesOnLanding() const override { return true; }
};
