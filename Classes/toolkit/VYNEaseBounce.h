#pragma once
// The engine's base bounce ease: it leaves the action's timing unchanged
// (linear), which the scroll strips and drag motions rely on.

#include "stage/action/EaseBounce.h"

class VYNEaseBounce {
public:
    // Null for a null action.
    static stage::EaseBounce* applyEaseBounce(stage::ActionInterval* action);
};
