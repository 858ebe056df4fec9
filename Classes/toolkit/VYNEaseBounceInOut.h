#pragma once
// Bounce easing in and out.

#include "stage/action/EaseBounceInOut.h"

class VYNEaseBounceInOut {
public:
    // Null for a null action.
    static stage::EaseBounceInOut* applyEaseBounceInOut(stage::ActionInterval* action);
};
