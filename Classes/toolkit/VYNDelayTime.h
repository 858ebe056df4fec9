#pragma once
// Waits; used between the steps of a sequence.

#include "stage/action/DelayTime.h"

class VYNDelayTime {
public:
    // Waits `duration` seconds.
    static stage::DelayTime* applyDelayTime(float duration);
};
