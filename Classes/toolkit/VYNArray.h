#pragma once
// A retaining, growable list of engine objects with the toolkit's names.
// A constructed one (new VYNArray()) is empty, ready for use and owned by
// the caller. Scenes fill it with VYNString names for VYNFrameAnimation.

#include "stage/base/Array.h"

class VYNArray : public stage::Array {
public:
    VYNArray() = default;

    // Appends and retains one object (null is ignored).
    void setObject(stage::Ref* object) { addObject(object); }
    // A new array holding the arguments up to the first null (empty when the
    // first is null); released at the end of the frame unless retained.
    static VYNArray* setObjects(stage::Ref* first, ...);
    int fetchObjectCount() const { return static_cast<int>(count()); }
    // The object at a 0-based index; null outside the list.
    stage::Ref* fetchObject(int index) const;
};
