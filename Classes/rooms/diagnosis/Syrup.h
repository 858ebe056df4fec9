#pragma once
// Tool 1 of the diagnosis room: the syrup. A spoon holding a dose is dragged
// from its panel slot to the patient's lips (the lips show their cough
// picture while it is carried); when the dose meets the lips, spoon and dose
// tip, "cyrup.mp3" plays 1 s later and the dose shrinks into the mouth. The
// first dose of a treatment ticks step 1. No reaction face; the room keeps
// taking touches throughout.
//
// Owned by its room (a child node that draws nothing), created once in the
// build after the patient is placed; it adds its row to the room's tool
// table, whose life cycle calls the operations below. The dose is the probe
// and the patient's lips part the target.

#include "RoomTool.h"
#include "stage/base/Geometry.h"

class VYNImage;

class Syrup : public RoomTool<Syrup> {
public:
    // create(room, tool) (RoomPart) is Syrup_Create.

    // 0 idle, 1 carried, 2 giving the dose.
    int Syrup_State = 0;
    int record() const { return record_; }

    // Pick-up: spoon and dose upright and full at the slot.
    void Syrup_Action();
    // Touch moved while carried, before the life cycle moves the spoon: the
    // lips cough.
    void carrying();
    // The dose met the lips.
    void atLips();
    void drop();

    void Syrup_animation();
    void Syrup_Sound();
    void Syrup_Animation_Complete();

    VYNImage* spoon() const { return spoon_; }
    VYNImage* dose() const { return dose_; }

private:
    friend class RoomPart<Syrup>;
    Syrup(ToolRoom& room, int tool) : RoomTool(room, tool) {}
    void build();
    void showLips(const char* format);

    int record_ = -1;
    VYNImage* spoon_ = nullptr;
    VYNImage* dose_ = nullptr;
    bool dosed_ = false;
    bool firstDose_ = false;
};
