/*
 * Opens the variadic item list and leaves building and attaching the menu to the factory's
 * addWithItems.
 */
#include "VYNBeganMenu.h"

#include <cstdarg>

VYNBeganMenu* VYNBeganMenu::btnAdd(stage::Node* parent, float x, float y, stage::MenuItem* first, ...) {
    va_list args;
    va_start(args, first);
    VYNBeganMenu* menu = addWithItems(parent, x, y, first, args, "VYNBeganMenu::btnAdd: no parent");
    va_end(args);
    return menu;
}
