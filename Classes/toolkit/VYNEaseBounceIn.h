#pragma once
// Bounce easing in.

#include "stage/action/EaseBounceIn.h"

class VYNEaseBounceIn {
public:
    // Null for a null action.
    static stage::EaseBounceIn* applyEaseBounceIn(stage::ActionInterval* action);
};
