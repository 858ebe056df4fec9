#pragma once
// The plucker: takes the three bone splinters out of the bone, one at a
// time, and drops each on the tray that slides in beside the arm. Its tip
// lies 90 layout units above the finger. Step 6 is complete when the third
// splinter lies on the tray; that unlocks the pakad.
//
// A part of the room (RoomPart). Plucker_Create adds the plucker's row to
// the room's tool table, whose life cycle picks it up (once the X-ray has
// locked) and gives it back when released in state 1, and routes every
// touch move to Plucker_Carry in state 1 and then Plucker_CarryHolding in
// state 2.

#include "RoomTool.h"

class FractureInjury;
class FractureXray;
class VYNImage;

class FracturePlucker : public RoomTool<FracturePlucker> {
public:
    // create(room, tool, injury, xray) (RoomPart) runs Plucker_Create.
    void Plucker_Create();
    void Plucker_Carry();
    void Plucker_CarryHolding();
    void Plucker_Hide();

    // 0 idle, 1 carried, 2 carried holding a splinter.
    int Plucker_State = 0;
    // Per splinter: 0 in the bone or held, 1 on the tray, 10 once the step is done.
    int splinterFlag[3] = {0, 0, 0};
    int heldSplinter = 0;

    VYNImage* sprite() const { return plucker_; }
    VYNImage* tip() const { return tip_; }
    VYNImage* tray() const { return tray_; }
    VYNImage* dropZone() const { return dropZone_; }

private:
    friend class RoomPart<FracturePlucker>;
    FracturePlucker(ToolRoom& room, int tool, FractureInjury& injury, FractureXray& xray)
        : RoomTool(room, tool), injury_(injury), xray_(xray) {}
    void build() { Plucker_Create(); }

    FractureInjury& injury_;
    FractureXray& xray_;
    // Its row in the room's tool table.
    int record_ = -1;
    VYNImage* plucker_ = nullptr;
    VYNImage* tip_ = nullptr;
    VYNImage* tray_ = nullptr;
    VYNImage* dropZone_ = nullptr;
};
