#pragma once
// The root of what the director shows: a full-window node. Its position
// names its bottom-left corner; it scales about its anchor point, which the
// director sets to (0.5, 0.0) when it replaces scenes, so a vertical squeeze
// keeps the bottom edge.

#include "stage/scene/Node.h"

namespace stage {

class Scene : public Node {
public:
    // Autoreleased.
    static Scene* create();

    Scene();
    bool init() override;
    // True for the scene-transition wrappers.
    virtual bool isTransition() const { return false; }
};

}  // namespace stage
