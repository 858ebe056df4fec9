#pragma once
// One finger on the screen. The location is kept in design points with y
// down from the top of the design window ("in view", the way the GL view
// delivers it); `getLocation` gives GL coordinates (y up), the space scenes
// work in. Each touch keeps its previous location and the one where it began.

#include "stage/base/Geometry.h"
#include "stage/base/Ref.h"

namespace stage {

class Touch : public Ref {
public:
    Touch() = default;

    int getId() const { return id_; }
    // GL coordinates (origin bottom left, y up), design points.
    Point getLocation() const;
    Point getPreviousLocation() const;
    Point getStartLocation() const;
    // Design points, origin top left, y down.
    Point getLocationInView() const { return point_; }
    Point getPreviousLocationInView() const { return previousPoint_; }
    Point getStartLocationInView() const { return startPoint_; }
    // GL-space movement since the previous location.
    Point getDelta() const { return getLocation() - getPreviousLocation(); }

    // Set by the GL view: the first call after creation also sets the start.
    void setTouchInfo(int id, float xInView, float yInView);

private:
    int id_ = 0;
    bool started_ = false;
    Point startPoint_;
    Point point_;
    Point previousPoint_;
};

}  // namespace stage
