#pragma once
// A menu that fires an item the moment a finger lands on it, like
// VYNBeganMenu: sliding onto another item only highlights that one and
// lifting the finger fires nothing. It takes touches at priority 0 and lets
// them through to the nodes below. Its btnAdd takes the first item first.

#include <cstdarg>

#include "VYNButton.h"

namespace stage {
class Array;
class MenuItem;
class Node;
class Touch;
}  // namespace stage

class VYNMoveMenu : public VYNButton {
public:
    // Autoreleased. Items that are not menu items are skipped.
    static VYNMoveMenu* createWithArray(stage::Array* items);
    // The first item and the following ones up to the first null; a null
    // first item gives an empty menu.
    static VYNMoveMenu* createWithItems(stage::MenuItem* first, va_list args);
    static VYNMoveMenu* create(stage::MenuItem* first, ...);
    static VYNMoveMenu* create();
    // A menu of `first` and the further items (up to the first null) at
    // (x, y), added to the parent. x and y are doubles so that the variadic
    // list can be read after them.
    static VYNMoveMenu* btnAdd(stage::MenuItem* first, stage::Node* parent, double x, double y, ...);

    bool touchBegan(stage::Touch* touch) override;
    void touchMoved(stage::Touch* touch) override;
    void touchEnded(stage::Touch* touch) override;
    void touchCancelled(stage::Touch* touch) override;

private:
    static VYNMoveMenu* build(const std::vector<stage::MenuItem*>& items);
};
