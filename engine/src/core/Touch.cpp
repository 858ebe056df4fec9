#include "stage/core/Touch.h"

#include "stage/core/Director.h"

namespace stage {
namespace {
// View coordinates are y-down from the top of the design window.
Point toGL(const Point& inView) { return Point(inView.x, Director::getInstance()->getWinSize().height - inView.y); }
}  // namespace

Point Touch::getLocation() const { return toGL(point_); }

Point Touch::getPreviousLocation() const { return toGL(previousPoint_); }

Point Touch::getStartLocation() const { return toGL(startPoint_); }

void Touch::setTouchInfo(int id, float xInView, float yInView) {
    id_ = id;
    previousPoint_ = point_;
    point_ = Point(xInView, yInView);
    if (!started_) {
        startPoint_ = point_;
        previousPoint_ = point_;
        started_ = true;
    }
}

}  // namespace stage
