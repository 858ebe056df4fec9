/*
 * Keeps an ordered list of reference-counted objects and holds one reference for each slot, so an
 * object added twice is retained twice. Adding retains and removing releases, with the list
 * updated before the release because that release may run a destructor that uses the array again.
 */
#include "stage/base/Array.h"

#include <algorithm>
#include <cstdarg>

namespace stage {

Array* Array::create() {
    Array* a = new Array();
    a->autorelease();
    return a;
}

Array* Array::createWithObjects(Ref* first, ...) {
    Array* a = create();
    va_list args;
    va_start(args, first);
    // The arguments must end with a null pointer, which stops this loop; a null first argument
    // gives an empty array.
    for (Ref* object = first; object; object = va_arg(args, Ref*)) a->addObject(object);
    va_end(args);
    return a;
}

Array::~Array() { removeAllObjects(); }

void Array::addObject(Ref* object) {
    if (!object) return;
    object->retain();
    objects_.push_back(object);
}

void Array::insertObject(Ref* object, size_t index) {
    if (!object) return;
    object->retain();
    // An index past the end is clamped, so inserting at 9 into 3 objects appends.
    objects_.insert(objects_.begin() + static_cast<long>(std::min(index, objects_.size())), object);
}

void Array::removeObject(Ref* object) {
    auto it = std::find(objects_.begin(), objects_.end(), object);
    if (it == objects_.end()) return;
    objects_.erase(it);
    object->release();
}

void Array::removeObjectAtIndex(size_t index) {
    if (index >= objects_.size()) return;
    Ref* object = objects_[index];
    objects_.erase(objects_.begin() + static_cast<long>(index));
    object->release();
}

void Array::removeAllObjects() {
    // The array is already empty when the first destructor runs.
    std::vector<Ref*> old;
    old.swap(objects_);
    for (Ref* object : old) object->release();
}

bool Array::containsObject(const Ref* object) const { return indexOfObject(object) >= 0; }

long Array::indexOfObject(const Ref* object) const {
    auto it = std::find(objects_.begin(), objects_.end(), object);
    return it == objects_.end() ? -1 : static_cast<long>(it - objects_.begin());
}

}  // namespace stage
