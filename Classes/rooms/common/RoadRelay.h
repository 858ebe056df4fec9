#pragma once
// The road scrolling past the room's window: two strips that leapfrog for
// as long as the scene runs.
//
// Who calls it, and when: the room, at the build step that makes the road
// (before its background pictures, so the road is drawn beneath them):
//     road_.reset(new RoadRelay(this, PlayRoom::Diagnosis));
// The constructor adds strip A at (0, 0) and strip B at x = 1245 design
// points (a value that does not scale with the window) to the room at z 0,
// starts strip A's 20 s move to (-1250, 0) and runs MoveLine2 once after
// 7.72 s. From then on:
//   MoveLine1: A to (750, 0); to (-480, 0) in 19 s; MoveLine2; to (-1250, 0) in 12 s.
//   MoveLine2: B to (750, 0); to (-480, 0) in T s; MoveLine1; to (-1250, 0) in 12 s.
// T is 19.3 in the diagnosis room and 19.5 in the others. Positions are
// layout units unless said otherwise.
//
// The timing runs as actions on the strips, so it pauses with the scene and
// ends with it. The room owns the relay (a std::unique_ptr member); the
// strips belong to the room's node tree.

#include "PlayRoom.h"

namespace stage {
class Node;
}  // namespace stage

class VYNLayer;

class RoadRelay {
public:
    RoadRelay(stage::Node* room, PlayRoom kind);
    ~RoadRelay();
    RoadRelay(const RoadRelay&) = delete;
    RoadRelay& operator=(const RoadRelay&) = delete;

    void MoveLine1();
    void MoveLine2();

    // Seconds strip B takes from x = 750 to x = -480.
    float handOverTime() const { return handOver_; }
    VYNLayer* stripA() const { return stripA_; }
    VYNLayer* stripB() const { return stripB_; }

private:
    VYNLayer* buildStrip(stage::Node* room, float secondRoadX);
    // One run of a strip: enter at 750, travel to -480 in `toHandOver`
    // seconds, hand over, leave to -1250 in 12 s.
    void relay(VYNLayer* strip, float toHandOver, void (RoadRelay::*handOver)());

    float handOver_;
    VYNLayer* stripA_ = nullptr;
    VYNLayer* stripB_ = nullptr;
};
