#pragma once
// The bandage, the room's last tool: laid on clip site 1 inside the locked
// X-ray view, it opens the band-aid chooser (BandAidGlobalView at z 20000)
// with the room's touches off. The room polls the shared hand-off
// (bandaidSelectionCheck, Bandage_injury_done, Bandaid_Color_Tag) every
// frame through CallBandaidSelection (its own per-frame timer); once the
// chooser has closed it
// applies the band-aid in the chosen colour ("Plaster_OnHand_%d.png" with
// the tag + 1), completes the treatment and closes the X-ray 1.0 s later.
//
// A part of the room (RoomPart). Bandage_Create adds the bandage's row to
// the room's tool table, whose life cycle picks it up (once the clips are
// set) and gives it back when released in state 1, and routes every touch
// move in state 1 to Bandage_Carry.

#include "RoomTool.h"

class BandAidGlobalView;
class FractureInjury;
class FractureXray;
class VYNImage;

class FractureBandage : public RoomTool<FractureBandage> {
public:
    // create(room, tool, injury, xray) (RoomPart) runs Bandage_Create.
    void Bandage_Create();
    void Bandage_Carry();
    // Every frame while the chooser is open (its own per-frame timer).
    void CallBandaidSelection(float dt = 0);

    // 0 idle, 1 carried, 2 laid on with the chooser open.
    int Bandage_State = 0;

    VYNImage* tip() const { return tip_; }
    // Null until the bandage is laid on; then the chooser (hidden once closed).
    BandAidGlobalView* chooser() const { return chooser_; }

private:
    friend class RoomPart<FractureBandage>;
    FractureBandage(ToolRoom& room, int tool, FractureInjury& injury, FractureXray& xray)
        : RoomTool(room, tool), injury_(injury), xray_(xray) {}
    void build() { Bandage_Create(); }

    FractureInjury& injury_;
    FractureXray& xray_;
    // Its row in the room's tool table.
    int record_ = -1;
    VYNImage* inHand_ = nullptr;
    VYNImage* tip_ = nullptr;
    BandAidGlobalView* chooser_ = nullptr;
};
