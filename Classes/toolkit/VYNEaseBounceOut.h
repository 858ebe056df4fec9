#pragma once
// Bounce easing out (a ball landing on the end point).

#include "stage/action/EaseBounceOut.h"

class VYNEaseBounceOut {
public:
    // Null for a null action.
    static stage::EaseBounceOut* applyEaseBounceOut(stage::ActionInterval* action);
};
