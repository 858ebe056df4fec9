#pragma once
// The diagnosis room, reached from patient selection. For now it only tells
// the host what a play scene tells it on arrival (no home-screen popup, no
// "more games" button); the room itself is built here later.

#include "VYNScreen.h"

class Phase1 : public VYNScreen<Phase1> {
public:
    bool init() override;
};
