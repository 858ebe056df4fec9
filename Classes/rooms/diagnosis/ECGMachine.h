#pragma once
// Tool 2 of the diagnosis room: the ECG machine. Its lead is dragged from the
// panel slot to the patient's chest (the lead goes no further right than
// x = 700 layout units; the probe under the finger does); a monitor then
// slides in from the left and beats for 3 s while a heartbeat loops, and the
// lead leaves. The first measurement of a treatment ticks step 2.
//
// The probe built here is shared with the blood-pressure machine (the two
// are never out together). Owned by its room (a child node that draws
// nothing, holding the measurement's timer), created once in the build; it
// adds its row to the room's tool table. Its row moves the lead with its own
// carry, because of its stop at x = 700, and lets the table do the rest.

#include "RoomTool.h"
#include "stage/base/Geometry.h"

class VYNImage;

class ECGMachine : public RoomTool<ECGMachine> {
public:
    // create(room, tool) (RoomPart) is ECGMachine_Create.

    // 0 idle, 1 carried, 2 measuring.
    int ECGMachine_State = 0;
    int record() const { return record_; }

    // The voice line, at the first pick-up of each visit; the room plays it
    // before the pick-up's click.
    void introduce();
    // Pick-up: the lead at its slot, the pointer hand at the chest.
    void ECGMachine_Action();
    // Touch moved while carried: the lead and the probe follow; at the chest
    // the measurement starts.
    void carry(const stage::Point& touch);
    void atChest();
    void drop();

    void ECGMachine_Animation();
    void ECGMachine_Animation_stop(float dt = 0);
    void ECGMachine_MenuHide();

    VYNImage* lead() const { return lead_; }
    VYNImage* chestTarget() const { return target_; }
    VYNImage* probe() const { return probe_; }
    VYNImage* monitorFront() const { return monitorFront_; }

private:
    friend class RoomPart<ECGMachine>;
    ECGMachine(ToolRoom& room, int tool) : RoomTool(room, tool) {}
    void build();
    // The lead leaves at once (parked, hidden), then ECGMachine_MenuHide.
    void sendLeadAway();

    int record_ = -1;
    VYNImage* monitorBack_ = nullptr;
    VYNImage* monitorFront_ = nullptr;
    VYNImage* trace_ = nullptr;
    VYNImage* lead_ = nullptr;
    VYNImage* target_ = nullptr;
    VYNImage* probe_ = nullptr;

    bool measured_ = false;
    bool completionShown_ = false;
    int voicePlayed_ = 0;
};
