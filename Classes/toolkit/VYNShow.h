#pragma once
// Makes the node visible at once.

#include "stage/action/Show.h"

class VYNShow {
public:
    static stage::Show* create();
};
