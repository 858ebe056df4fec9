#pragma once
// Frame animations from lists of picture names.

#include "stage/action/Animate.h"

namespace stage {
class Array;
}  // namespace stage

class VYNFrameAnimation {
public:
    // An animate action showing, in list order, the pictures named by the
    // string objects in `list` (a VYNArray of VYNString results), each for
    // `delay` seconds, played once. Each picture is loaded whole through the
    // texture cache by file name. The last frame stays shown at the end.
    // Entries that are not strings are skipped with a log line; an empty or
    // null list gives an animation without frames that only waits (zero
    // length).
    static stage::Animate* applyFrame(float delay, stage::Array* list);
};
