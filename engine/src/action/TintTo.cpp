/*
 * Blends the target's colour from the one it had at start to a fixed end colour.
 */
#include "stage/action/TintTo.h"

#include "stage/scene/Node.h"

namespace stage {

TintTo* TintTo::create(float duration, uint8_t r, uint8_t g, uint8_t b) {
    TintTo* action = new TintTo();
    action->initWithDuration(duration);
    action->to_ = Color3B(r, g, b);
    action->autorelease();
    return action;
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintTo::update(float t) {
    if (!target_) return;
    // The added half rounds to nearest: 100 to 201 at t = 0.5 is 150.5, stored as 151. For t in
    // 0..1 the result stays between the two ends.
    auto mix = [t](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a + (static_cast<float>(b) - a) * t + 0.5f); };
    target_->setColor(Color3B(mix(from_.r, to_.r), mix(from_.g, to_.g), mix(from_.b, to_.b)));
}

}  // namespace stage
