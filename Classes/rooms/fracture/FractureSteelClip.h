#pragma once
// The steel clip: sets one clip per pick-up at one of the two clip sites on
// the set bone, in either order. Step 8 is complete when both are set; that
// unlocks the bandage.
//
// A part of the room (RoomPart). Steel_Create adds the clip's row to the
// room's tool table, whose life cycle picks it up (once the pakad's step is
// done) and gives it back when released in state 1, and routes every touch
// move in state 1 to Steel_Carry.

#include "RoomTool.h"

class FractureInjury;
class FractureXray;
class VYNImage;

class FractureSteelClip : public RoomTool<FractureSteelClip> {
public:
    // create(room, tool, injury, xray) (RoomPart) runs Steel_Create.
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
    friend class RoomPart<FractureSteelClip>;
    FractureSteelClip(ToolRoom& room, int tool, FractureInjury& injury, FractureXray& xray)
        : RoomTool(room, tool), injury_(injury), xray_(xray) {}
    void build() { Steel_Create(); }
    void setClip(int site);

    FractureInjury& injury_;
    FractureXray& xray_;
    // Its row in the room's tool table.
    int record_ = -1;
    VYNImage* clip_ = nullptr;
    VYNImage* tip_ = nullptr;
};
