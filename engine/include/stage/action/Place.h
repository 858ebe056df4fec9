#pragma once
// Sets the node's position.
#include "stage/action/ActionInstant.h"
#include "stage/base/Geometry.h"

namespace stage {

class Place : public ActionInstant {
public:
    static Place* create(const Point& position);
    void update(float t) override;

private:
    Point position_;
};

}  // namespace stage
