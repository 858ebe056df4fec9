#pragma once
// A menu that fires an item the moment a finger lands on it. Sliding onto
// another item only highlights that one; lifting the finger fires nothing.
// It takes touches at priority 0 and lets them through to the nodes below.

#include <cstdarg>

#include "VYNButton.h"

namespace stage {
class Array;
class MenuItem;
class Node;
class Touch;
}  // namespace stage

class VYNBeganMenu : public VYNButton {
public:
    // Autoreleased. Items that are not menu items are skipped.
    static VYNBeganMenu* createWithArray(stage::Array* items);
    // The first item and the following ones up to the first null; a null
    // first item gives an empty menu.
    static VYNBeganMenu* createWithItems(stage::MenuItem* first, va_list args);
    static VYNBeganMenu* create(stage::MenuItem* first, ...);
    static VYNBeganMenu* create();
    // A menu of all the items (up to the first null) at (x, y), added to
    // the parent.
    static VYNBeganMenu* btnAdd(stage::Node* parent, float x, float y, stage::MenuItem* first, ...);

    bool touchBegan(stage::Touch* touch) override;
    void touchMoved(stage::Touch* touch) override;
    void touchEnded(stage::Touch* touch) override;
    void touchCancelled(stage::Touch* touch) override;

private:
    static VYNBeganMenu* build(const std::vector<stage::MenuItem*>& items);
};
