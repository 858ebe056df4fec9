/*
 * Shifts the target's colour by a signed amount per channel, computed each frame from the colour
 * captured at start, so rounding errors don't build up.
 */
#include "stage/action/TintBy.h"

#include <algorithm>
#include "stage/scene/Node.h"

namespace stage {

TintBy* TintBy::create(float duration, int16_t dr, int16_t dg, int16_t db) {
    TintBy* action = new TintBy();
    action->initWithDuration(duration);
    action->dr_ = dr;
    action->dg_ = dg;
    action->db_ = db;
    action->autorelease();
    return action;
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    const Color3B& c = target->getColor();
    fromR_ = c.r;
    fromG_ = c.g;
    fromB_ = c.b;
}

void TintBy::update(float t) {
    if (!target_) return;
    auto channel = [t](int16_t from, int16_t delta) {
        float v = from + delta * t;
        // Adds half to round, then clamps before the narrowing cast: 200 with a delta of 100 gives
        // 250 at t = 0.5 and 255, not 300, at t = 1.
        return static_cast<uint8_t>(std::min(255.f, std::max(0.f, v + 0.5f)));
    };
    target_->setColor(Color3B(channel(fromR_, dr_), channel(fromG_, dg_), channel(fromB_, db_)));
}

}  // namespace stage
