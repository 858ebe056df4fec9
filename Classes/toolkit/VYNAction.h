#pragma once
// A bare engine action (does nothing; done at once).

#include "stage/action/Action.h"

class VYNAction {
public:
    // Released at the end of the frame unless run on a node.
    static stage::Action* create();
};
