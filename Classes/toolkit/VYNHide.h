#pragma once
// Makes the node invisible at once.

#include "stage/action/Hide.h"

class VYNHide {
public:
    static stage::Hide* create();
};
