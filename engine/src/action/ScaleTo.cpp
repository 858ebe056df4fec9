/*
 * Takes a node's x and y scale from their values at start to their end values, each axis on its
 * own.
 */
#include "stage/action/ScaleTo.h"

#include "stage/base/Interpolation.h"
#include "stage/scene/Node.h"

namespace stage {

ScaleTo* ScaleTo::create(float duration, float scale) {
    ScaleTo* action = new ScaleTo();
    action->initWithDuration(duration);
    action->endX_ = action->endY_ = scale;
    action->autorelease();
    return action;
}
ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    ScaleTo* action = new ScaleTo();
    action->initWithDuration(duration);
    action->endX_ = scaleX;
    action->endY_ = scaleY;
    action->autorelease();
    return action;
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Only the start scales are read here; the ends come from create or, in ScaleBy, are set after
    // this call returns.
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!target_) return;
    // From scale 1 to 3, t 0.5 gives 2.
    target_->setScaleX(lerp(startX_, endX_, t));
    target_->setScaleY(lerp(startY_, endY_, t));
}

}  // namespace stage
