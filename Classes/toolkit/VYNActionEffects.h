#pragma once
// Canned entry, exit and attention effects run on a node at once (a sprite,
// a menu item or a menu; all behave the same). Offsets are worked out from
// the node's position when the effect starts, in layout units of the
// 768 × 1024 space, and the scales of the pulse and jelly effects are
// absolute multiples of the layout scale L = (W / 768 + H / 1024) / 2, so
// they suit nodes drawn at L. W × H is the window size.
//
//   0  enter from above: placed one window higher, after the delay moves back
//      in `duration` with back-out easing
//   1  enter from below, 2 from the left: the same from y - H / x - W
//   3  enter from the right (x + W), bounce-out easing
//   4  leave upwards (to y + H) after the delay, back-in easing, and stay
//   5  leave downwards, 6 to the left, 7 to the right: the same
//   8  pulse: after the delay scale to 0.8 L in `duration`, back to L in
//      `duration`
//   9  shake: after the delay sixteen 0.03 s moves around the start point and
//      back to it (0.48 s; `duration` is not used)
//   10 jelly: at once, whatever the delay, scale to (0.9 L, L), (L, 0.9 L)
//      and (L, L), `duration` each
// Any other number does nothing.

namespace stage {
class Node;
}  // namespace stage

// The effect number taken by VYNEntryAction, 0 to 10.
using ActionEffects = int;

class VYNActionEffects {
public:
    // `duration` and `delay` in seconds.
    static void VYNEntryAction(stage::Node* node, float duration, float delay, ActionEffects effect);
    // Delay 0.
    static void VYNEntryAction(stage::Node* node, float duration, ActionEffects effect);
    // Duration 0, delay 0.
    static void VYNEntryAction(stage::Node* node, ActionEffects effect);
};
