#pragma once
// A growable list of Ref objects that retains what it holds.

#include <cstddef>
#include <vector>

#include "stage/base/Ref.h"

namespace stage {

class Array : public Ref {
public:
    // Autoreleased, empty.
    static Array* create();
    // Autoreleased; holds the arguments up to the first null.
    static Array* createWithObjects(Ref* first, ...);

    Array() = default;
    ~Array() override;

    void addObject(Ref* object);  // null is ignored
    void insertObject(Ref* object, size_t index);
    void removeObject(Ref* object);  // first occurrence
    void removeObjectAtIndex(size_t index);
    void removeAllObjects();

    size_t count() const { return objects_.size(); }
    // Null when the index is out of range.
    Ref* objectAtIndex(size_t index) const { return index < objects_.size() ? objects_[index] : nullptr; }
    Ref* lastObject() const { return objects_.empty() ? nullptr : objects_.back(); }
    bool containsObject(const Ref* object) const;
    long indexOfObject(const Ref* object) const;  // -1 when absent

    const std::vector<Ref*>& objects() const { return objects_; }
    std::vector<Ref*>::const_iterator begin() const { return objects_.begin(); }
    std::vector<Ref*>::const_iterator end() const { return objects_.end(); }

private:
    std::vector<Ref*> objects_;
};

}  // namespace stage
