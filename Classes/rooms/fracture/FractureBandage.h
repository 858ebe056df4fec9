#pragma once
// The bandage, the room's last tool: laid on clip site 1 inside the locked
// X-ray view, it opens the band-aid chooser (BandAidGlobalView at z 20000)
// with the room's touches off. The room polls the shared hand-off
// (bandaidSelectionCheck, Bandage_injury_done, Bandaid_Color_Tag) every
// frame through CallBandaidSelection; once the chooser has closed it
// applies the band-aid in the chosen colour ("Plaster_OnHand_%d.png" with
// the tag + 1), completes the treatment and closes the X-ray 1.0 s later.
//
// Bandage_Create adds the bandage's record to the room's tool life cycle,
// which picks it up and gives it back when released in state 1. Phase2 calls Bandage_Carry on every touch move in state
// 1 and CallBandaidSelection every frame while the chooser is open.

class BandAidGlobalView;
class Phase2;
class VYNImage;

class FractureBandage {
public:
    explicit FractureBandage(Phase2& room) : room_(room) {}

    void Bandage_Create();
    void Bandage_Carry();
    void CallBandaidSelection();

    // 0 idle, 1 carried, 2 laid on with the chooser open.
    int Bandage_State = 0;

    VYNImage* tip() const { return tip_; }
    // Null until the bandage is laid on; then the chooser (hidden once closed).
    BandAidGlobalView* chooser() const { return chooser_; }

private:
    Phase2& room_;
    VYNImage* inHand_ = nullptr;
    VYNImage* tip_ = nullptr;
    BandAidGlobalView* chooser_ = nullptr;
};
