#pragma once
// An engine menu with the toolkit's operations. It takes single touches at
// the engine menu's priority (-128) and swallows them; an item fires when a
// touch ends on it. VYNBeganMenu, VYNMoveMenu and VYNMenuPanel derive from
// it, through VYNTouchMenu, with other touch rules.
//
// A new menu sits at the window centre and its items are placed relative to
// that point. The factories return menus released at the end of the frame
// unless a parent holds them.

#include <vector>

#include "VYNNodeOperations.h"
#include "stage/scene/Menu.h"

namespace stage {
class Array;
class MenuItem;
}  // namespace stage

class VYNButton : public VYNNodeOperations<stage::Menu> {
public:
    // A menu holding only `item` (the further arguments are not read), at
    // (x, y) design points, added to the parent.
    static VYNButton* btnAdd(stage::MenuItem* item, stage::Node* parent, float x, float y, ...);
    // The same, keeping the default menu position (the window centre).
    static VYNButton* btnAdd(stage::MenuItem* item, stage::Node* parent, ...);
    // The same, parent first.
    static VYNButton* btnAdd(stage::Node* parent, stage::MenuItem* item, ...);
    // A menu of all the menu items in the array (others are skipped), not
    // added to any parent.
    static VYNButton* btnAddWithArray(stage::Array* items);

    // alignItemsHorizontally(), alignItemsVertically() and their
    // WithPadding(padding) forms come from the engine menu: a row / column
    // centred on the menu origin, each item's extent its content size times
    // its scale, 5 points (or `padding`) between items.

    // A disabled menu ignores touches.
    void applyEnabled(bool enabled) { setEnabled(enabled); }
    bool fetchEnable() const { return isEnabled(); }
    void applyTouchEnabled(bool enabled) { setTouchEnabled(enabled); }
    bool fetchTouchEnable() const { return isTouchEnabled(); }
    // Opacity 0..255 of the menu and its items; the whole part's low 8 bits
    // are used.
    void applyAlpha(float opacity) { setOpacity(lowByte(opacity)); }
    float fetchAlpha() const { return static_cast<float>(getOpacity()); }
    // true hides the menu.
    void applyHidden(bool hidden) { setVisible(!hidden); }

private:
    // An autoreleased menu holding `items`.
    static VYNButton* build(const std::vector<stage::MenuItem*>& items);
    static VYNButton* addSingle(stage::MenuItem* item, stage::Node* parent);
};
