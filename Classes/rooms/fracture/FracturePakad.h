#pragma once
// The pakad (pliers): laid on the two broken bone ends, it waits there
// until it is tapped, then squeezes them together; the set joint replaces
// the ends. Step 7 is complete when the squeeze ends; that unlocks the
// steel clip.
//
// A part of the room (RoomPart). Pakad_Create adds the pakad's row to the
// room's tool table, whose life cycle picks it up (once the plucker's step
// is done) and gives it back when released in state 1, and routes every
// touch move in state 1 to Pakad_Carry and a touch beginning on the resting
// pakad to Pakad_Squeeze. A release in state 2 leaves it on the bone.

#include "RoomTool.h"

class FractureInjury;
class FractureXray;
class VYNImage;

class FracturePakad : public RoomTool<FracturePakad> {
public:
    // create(room, tool, injury, xray) (RoomPart) runs Pakad_Create.
    void Pakad_Create();
    void Pakad_Carry();
    // True when the touch point is on the pakad resting on the bone ends.
    bool waitingForSqueeze() const;
    void Pakad_Squeeze();
    void Pakad_Change_image();

    // 0 idle, 1 carried, 2 resting on the bone ends.
    int Pakad_State = 0;
    // 0 not placed, 1 placed and waiting for the squeeze, 2 squeezing, 10 done.
    int pakadStep = 0;

    VYNImage* sprite() const { return pakad_; }
    VYNImage* tip() const { return tip_; }
    VYNImage* boneEndZone() const { return zone_; }

private:
    friend class RoomPart<FracturePakad>;
    FracturePakad(ToolRoom& room, int tool, FractureInjury& injury, FractureXray& xray)
        : RoomTool(room, tool), injury_(injury), xray_(xray) {}
    void build() { Pakad_Create(); }

    FractureInjury& injury_;
    FractureXray& xray_;
    // Its row in the room's tool table.
    int record_ = -1;
    VYNImage* pakad_ = nullptr;
    VYNImage* zone_ = nullptr;
    VYNImage* tip_ = nullptr;
};
