#include "stage/action/JumpBy.h"

#include <cmath>
#include "stage/scene/Node.h"

namespace stage {

JumpBy* JumpBy::create(float duration, const Point& delta, float height, int jumps) {
    JumpBy* action = new JumpBy();
    action->initWithDuration(duration);
    action->delta_ = delta;
    action->height_ = height;
    action->jumps_ = jumps < 1 ? 1 : jumps;
    action->autorelease();
    return action;
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void JumpBy::update(float t) {
    if (!target_) return;
    // Each hop is a parabola over its share of the time; at t = 1 the hop
    // height is exactly 0.
    float frac = std::fmod(t * jumps_, 1.0f);
    if (t >= 1.f) frac = 0.f;
    float hop = height_ * 4.f * frac * (1.f - frac);
    target_->setPosition(Point(start_.x + delta_.x * t, start_.y + delta_.y * t + hop));
}

}  // namespace stage
