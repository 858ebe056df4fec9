#pragma once
// The pakad (pliers): laid on the two broken bone ends, it waits there
// until it is tapped, then squeezes them together; the set joint replaces
// the ends. Step 7 is complete when the squeeze ends; that unlocks the
// steel clip.
//
// Pakad_Create adds the pakad's record to the room's tool life cycle, which
// picks it up and gives it back when released in state 1.
// Phase2 calls Pakad_Carry on every touch move in state 1 and Pakad_Squeeze
// when a touch begins on the resting pakad. A release in state 2 leaves it
// on the bone.

class Phase2;
class VYNImage;

class FracturePakad {
public:
    explicit FracturePakad(Phase2& room) : room_(room) {}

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
    Phase2& room_;
    VYNImage* pakad_ = nullptr;
    VYNImage* zone_ = nullptr;
    VYNImage* tip_ = nullptr;
};
