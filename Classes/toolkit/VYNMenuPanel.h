#pragma once
// A menu with the engine menu's rule (the item under the finger is
// highlighted and fires when the finger is lifted on it) that takes touches
// at priority 0 and lets them through, so a layer underneath that listens
// for touches sees them too.

#include <cstdarg>

#include "VYNButton.h"

namespace stage {
class Array;
class MenuItem;
class Node;
class Touch;
}  // namespace stage

class VYNMenuPanel : public VYNButton {
public:
    // Autoreleased. Items that are not menu items are skipped.
    static VYNMenuPanel* createWithArray(stage::Array* items);
    // The first item and the following ones up to the first null; a null
    // first item gives an empty menu.
    static VYNMenuPanel* createWithItems(stage::MenuItem* first, va_list args);
    static VYNMenuPanel* create(stage::MenuItem* first, ...);
    static VYNMenuPanel* create();
    // A menu of all the items (up to the first null) at (x, y), added to
    // the parent.
    static VYNMenuPanel* btnAdd(stage::Node* parent, float x, float y, stage::MenuItem* first, ...);

    bool touchBegan(stage::Touch* touch) override;
    void touchMoved(stage::Touch* touch) override;
    void touchEnded(stage::Touch* touch) override;
    void touchCancelled(stage::Touch* touch) override;

private:
    static VYNMenuPanel* build(const std::vector<stage::MenuItem*>& items);
};
