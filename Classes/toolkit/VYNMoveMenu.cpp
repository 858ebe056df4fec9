#include "VYNMoveMenu.h"

#include <cstdarg>

VYNMoveMenu* VYNMoveMenu::btnAdd(stage::MenuItem* first, stage::Node* parent, double x, double y, ...) {
    va_list args;
    va_start(args, y);
    // The further items are read only when there is a first one.
    VYNMoveMenu* menu = addWithItems(parent, static_cast<float>(x), static_cast<float>(y), first, args,
                                     "VYNMoveMenu::btnAdd: no parent");
    va_end(args);
    return menu;
}
