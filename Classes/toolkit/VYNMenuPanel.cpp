/*
 * Builds a menu from a variadic item list by opening the list and handing it to the factory's
 * addWithItems, which reads up to the null that must end it.
 */
#include "VYNMenuPanel.h"

#include <cstdarg>

VYNMenuPanel* VYNMenuPanel::btnAdd(stage::Node* parent, float x, float y, stage::MenuItem* first, ...) {
    va_list args;
    va_start(args, first);
    VYNMenuPanel* menu = addWithItems(parent, x, y, first, args, "VYNMenuPanel::btnAdd: no parent");
    // Must run in the function that called va_start, so the result is kept in `menu` first.
    va_end(args);
    return menu;
}
