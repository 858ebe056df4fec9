#pragma once
// The diagnosis room, reached from patient selection. For now it only tells
// the host what a play scene tells it on arrival (no home-screen popup, no
// "more games" button); the room itself is built here later.

#include "stage/scene/Layer.h"

namespace stage {
class Scene;
}  // namespace stage

class Phase1 : public stage::Layer {
public:
    // Null when the build fails; otherwise autoreleased.
    static Phase1* create();
    // A new scene holding a new diagnosis room as its only child.
    static stage::Scene* scene();

    bool init() override;
};
