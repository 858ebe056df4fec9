#pragma once
// A bare timed action: does nothing for its duration.

#include "stage/action/ActionInterval.h"

class VYNActionInterval {
public:
    // `duration` in seconds.
    static stage::ActionInterval* applyActionInterval(float duration);
};
