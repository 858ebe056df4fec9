/*
 * Builds engine menus from one item or an array. The btnAdd forms go through addSingle, which
 * attaches the menu to its parent, and both routes end in build, which creates and autoreleases
 * it.
 */
#include "VYNButton.h"

#include "stage/base/Array.h"
#include "stage/base/Check.h"
#include "stage/scene/MenuItem.h"

VYNButton* VYNButton::build(const std::vector<stage::MenuItem*>& items) {
    VYNButton* menu = new VYNButton();
    menu->initWithItems(items);
    menu->autorelease();
    return menu;
}

VYNButton* VYNButton::addSingle(stage::MenuItem* item, stage::Node* parent) {
    std::vector<stage::MenuItem*> items;
    // A null item is left out, so the result is then an empty menu, not null.
    if (item) items.push_back(item);
    VYNButton* menu = build(items);
    STAGE_CHECK(parent != nullptr, "btnAdd needs a parent");
    if (parent) parent->addChild(menu);
    return menu;
}

VYNButton* VYNButton::btnAdd(stage::MenuItem* item, stage::Node* parent, float x, float y, ...) {
    VYNButton* menu = addSingle(item, parent);
    // Replaces the default centre position, so it has to follow the initialisation done in
    // addSingle.
    menu->setPosition(x, y);
    return menu;
}

VYNButton* VYNButton::btnAdd(stage::MenuItem* item, stage::Node* parent, ...) { return addSingle(item, parent); }

VYNButton* VYNButton::btnAdd(stage::Node* parent, stage::MenuItem* item, ...) { return addSingle(item, parent); }

VYNButton* VYNButton::btnAddWithArray(stage::Array* items) {
    std::vector<stage::MenuItem*> list;
    if (items) {
        for (stage::Ref* object : *items) {
            // The cast gives null for objects of another type and for null entries.
            if (auto* item = dynamic_cast<stage::MenuItem*>(object)) list.push_back(item);
        }
    }
    return build(list);
}
