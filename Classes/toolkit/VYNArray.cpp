/*
 * Builds an array from variadic arguments and reads it by signed index.
 */
#include "VYNArray.h"

#include <cstdarg>

VYNArray* VYNArray::setObjects(stage::Ref* first, ...) {
    VYNArray* array = new VYNArray();
    va_list args;
    va_start(args, first);
    // A missing final null makes va_arg read past the arguments.
    for (stage::Ref* object = first; object; object = va_arg(args, stage::Ref*)) array->addObject(object);
    va_end(args);
    array->autorelease();
    return array;
}

stage::Ref* VYNArray::fetchObject(int index) const {
    // Cast to size_t, -1 would become a huge index.
    return index < 0 ? nullptr : objectAtIndex(static_cast<size_t>(index));
}
