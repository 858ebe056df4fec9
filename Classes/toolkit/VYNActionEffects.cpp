/*
 * Turns an effect number into one engine action and runs it on the node. The shorter overloads
 * fill in zero for the missing times and end in the four-argument one, which does the work.
 * Effects 0 to 3 bring the node in, 4 to 7 send it away, and 8 to 10 play on the spot. Targets are
 * worked out from the node's position at the time of the call.
 */
#include "VYNActionEffects.h"

#include <vector>

#include "stage/action/DelayTime.h"
#include "stage/action/EaseBackIn.h"
#include "stage/action/EaseBackOut.h"
#include "stage/action/EaseBounceOut.h"
#include "stage/action/MoveTo.h"
#include "stage/action/ScaleTo.h"
#include "stage/action/Sequence.h"
#include "stage/base/Log.h"
#include "VYNLayout.h"
#include "stage/scene/Node.h"

namespace {

const char* const kTag = "VYNActionEffects";

// Effect 9: where each 0.03 s step of the shake goes, in layout units from
// the start point; the seventeenth step returns to the start point itself.
struct ShakeStep {
    float dx, dy;
};
const ShakeStep kShake[] = {
    {3, 3},  {0, -4}, {-5, 0}, {3, 1}, {3, 3},  {0, -5}, {-5, 0}, {3, 3},
    {0, -4}, {-5, 0}, {3, 3},  {3, 3}, {0, -4}, {-5, 0}, {3, 3},
};
const float kShakeStepSeconds = 0.03f;

stage::FiniteTimeAction* afterDelay(float delay, stage::FiniteTimeAction* action) {
    return stage::Sequence::createWithTwoActions(stage::DelayTime::create(delay), action);
}

}  // namespace

void VYNActionEffects::VYNEntryAction(stage::Node* node, ActionEffects effect) {
    VYNEntryAction(node, 0.0f, 0.0f, effect);
}

void VYNActionEffects::VYNEntryAction(stage::Node* node, float duration, ActionEffects effect) {
    VYNEntryAction(node, duration, 0.0f, effect);
}

void VYNActionEffects::VYNEntryAction(stage::Node* node, float duration, float delay, ActionEffects effect) {
    if (!node) {
        STAGE_LOGW(kTag, "effect %d on no node; nothing runs", effect);
        return;
    }
    // Also keeps the kFrom and kTo indexes below within their four entries.
    if (effect < 0 || effect > 10) return;

    const VYNLayout layout;
    const float W = layout.window().width, H = layout.window().height;
    const float L = layout.scale();
    // Read before anything moves the node, since this is where effects 0 to 3 and 9 end. Place the
    // node first; a call during another move takes the halfway point as home.
    const stage::Point start = node->getPosition();
    const float x = start.x, y = start.y;
    const float D = duration, T = delay;

    stage::FiniteTimeAction* action = nullptr;
    switch (effect) {
        case 0:
        case 1:
        case 2:
        case 3: {
            // Enter: jump to the far place now, glide home after the delay.
            static const stage::Point kFrom[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
            // Done at once, so the node waits out the delay at the far place. Effect 3 with x 400
            // and a window 800 wide starts at 1200 and returns to 400.
            node->setPosition(x + kFrom[effect].x * W, y + kFrom[effect].y * H);
            stage::ActionInterval* home = stage::MoveTo::create(D, start);
            // The two eases are different pointer types, so one is cast to their base for the
            // conditional to compile.
            stage::ActionInterval* eased = effect == 3
                                               ? static_cast<stage::ActionInterval*>(stage::EaseBounceOut::create(home))
                                               : stage::EaseBackOut::create(home);
            action = afterDelay(T, eased);
            break;
        }
        case 4:
        case 5:
        case 6:
        case 7: {
            static const stage::Point kTo[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
            // Effect 6 reads entry 2, so x 100 in a window 800 wide ends at -700. The node stays
            // there.
            const stage::Point& to = kTo[effect - 4];
            action = afterDelay(
                T, stage::EaseBackIn::create(stage::MoveTo::create(D, stage::Point(x + to.x * W, y + to.y * H))));
            break;
        }
        case 8:
            // Scales are absolute: the node ends at L whatever its scale was before.
            action = stage::Sequence::create(stage::DelayTime::create(T), stage::ScaleTo::create(D, 0.8f * L),
                                             stage::ScaleTo::create(D, L), nullptr);
            break;
        case 9: {
            std::vector<stage::FiniteTimeAction*> steps;
            steps.push_back(stage::DelayTime::create(T));
            for (const ShakeStep& s : kShake) {
                // Each offset counts from the start point, not from the previous step, so rounding
                // does not add up. The 15 offsets and the return take 16 x 0.03 = 0.48 s, whatever
                // the duration.
                steps.push_back(stage::MoveTo::create(kShakeStepSeconds,
                                                      stage::Point(x + layout.x(s.dx), y + layout.y(s.dy))));
            }
            steps.push_back(stage::MoveTo::create(kShakeStepSeconds, start));
            action = stage::Sequence::create(steps);
            break;
        }
        case 10:
            // Squashes one axis, then the other, and ends at L on both after three times D.
            action =
                stage::Sequence::create(stage::ScaleTo::create(D, 0.9f * L, L), stage::ScaleTo::create(D, L, 0.9f * L),
                                        stage::ScaleTo::create(D, L, L), nullptr);
            break;
    }
    if (action) node->runAction(action);
}
