#pragma once
// The steel clip: sets one clip per pick-up at one of the two clip sites on
// the set bone, in either order. Step 8 is complete when both are set; that
// unlocks the bandage.
//
// Steel_Create adds the clip's record to the room's tool life cycle, which
// picks it up and gives it back when released in state 1.
// Phase2 calls Steel_Carry on every touch move in state 1.

class Phase2;
class VYNImage;

class FractureSteelClip {
public:
    explicit FractureSteelClip(Phase2& room) : room_(room) {}

    void Steel_Create();
    void Steel_Carry();
    // After a clip is set: the completion test, then the tool's finishing steps.
    void Steel_Hide();

    // 0 idle, 1 carried, 2 clip being set.
    int Steel_State = 0;
    // Per clip site: 0 open, 1 clipped, 10 once the step is done.
    int clipFlag[2] = {0, 0};

    VYNImage* sprite() const { return clip_; }
    VYNImage* tip() const { return tip_; }

private:
    void setClip(int site);

    Phase2& room_;
    VYNImage* clip_ = nullptr;
    VYNImage* tip_ = nullptr;
};
