/*
 * Multiplies a node's scale by fixed factors, leaving the interpolation to ScaleTo.
 */
#include "stage/action/ScaleBy.h"

#include "stage/scene/Node.h"

namespace stage {

ScaleBy* ScaleBy::create(float duration, float factor) {
    ScaleBy* action = new ScaleBy();
    action->initWithDuration(duration);
    action->factorX_ = action->factorY_ = factor;
    action->autorelease();
    return action;
}
ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    ScaleBy* action = new ScaleBy();
    action->initWithDuration(duration);
    action->factorX_ = factorX;
    action->factorY_ = factorY;
    action->autorelease();
    return action;
}

void ScaleBy::startWithTarget(Node* target) {
    // This must run first, because it reads the start scale: from 2 with factor 1.5 the end is 3.
    // The ends are worked out anew at each start, so repeated runs compound.
    ScaleTo::startWithTarget(target);
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

}  // namespace stage
