#pragma once
// Tool 3 of the diagnosis room: the blood-pressure machine. Dragged with its
// cuff from the panel slot onto the patient's arm it pumps for 4 s (the bulb
// turns 10° every half second, the turns adding up) while a pumping sound
// loops, then goes back. The first measurement of a treatment ticks step 3
// with the voice line "its bit higher.mp3".
//
// It carries the ECG machine's probe (the two are never out together): the
// room hands it over with useProbe once both exist. Owned by its room (a
// child node that draws nothing, holding the measurement's timer), created
// once in the build; it adds its row to the room's tool table.

#include "RoomTool.h"
#include "stage/base/Geometry.h"

class VYNImage;

class BloodPressure : public RoomTool<BloodPressure> {
public:
    // create(room, tool) (RoomPart) is BloodPressure_Create.

    // The probe that follows the finger (the ECG machine's).
    void useProbe(VYNImage* probe);

    // 0 idle, 1 carried, 2 measuring.
    int BloodPressure_State = 0;
    int record() const { return record_; }

    // Pick-up: machine and bulb at the slot, the bulb upright.
    void BloodPressure_Action();
    // The probe met the arm.
    void onArm();
    void drop();

    void BloodPressure_Animation();
    void BloodPressure_Animation_Complete(float dt = 0);
    void BloodPressure_Hide();

    VYNImage* machine() const { return machine_; }
    VYNImage* bulb() const { return bulb_; }
    VYNImage* armTarget() const { return target_; }

private:
    friend class RoomPart<BloodPressure>;
    BloodPressure(ToolRoom& room, int tool) : RoomTool(room, tool) {}
    void build();
    // The bulb's place for the machine at `machine`.
    stage::Point bulbBy(const stage::Point& machine) const;
    // Machine and bulb back to the slot, hidden and parked; then BloodPressure_Hide.
    void sendBack();

    int record_ = -1;
    VYNImage* machine_ = nullptr;
    VYNImage* bulb_ = nullptr;
    VYNImage* target_ = nullptr;
    bool measured_ = false;
    bool completionShown_ = false;
};
