#pragma once
// Tool 0 of the diagnosis room: the thermometer. Dragged from its panel slot
// to the patient's mouth it shows a 2.5 s reading while the temperature bar
// at the left of the room rises to 56 %, then goes back to the panel. The
// first reading of a treatment ticks step 0.
//
// Owned by its room (a child node that draws nothing: it holds the tool's
// timer). Created once in the room's build, after the patient is placed (the
// mouth target sits under the lips); it adds its row to the room's tool
// table, whose life cycle calls the operations below at pick-up, at the
// mouth and on a drop outside.

#include "RoomTool.h"
#include "stage/base/Geometry.h"

namespace stage {
class ProgressTimer;
}  // namespace stage

class VYNImage;

class Thermometer : public RoomTool<Thermometer> {
public:
    // create(room, tool) (RoomPart) is Thermometer_Create.

    // 0 idle, 1 carried, 2 measuring.
    int Thermometer_State = 0;
    // Its row in the room's tool table.
    int record() const { return record_; }

    // Pick-up: the thermometer at its slot, the bar empty, the mouth marked.
    void Thermometer_Action();
    // The probe met the mouth target: the reading starts.
    void atMouth();
    // Touch ended while carried, away from the mouth.
    void drop();

    void Thermometer_Animation();
    void Thermometer_Hide(float dt = 0);
    void Thermometer_MenuHide();

    VYNImage* tool() const { return thermometer_; }
    VYNImage* mouthTarget() const { return target_; }
    VYNImage* probe() const { return probe_; }
    stage::ProgressTimer* bar() const { return bar_; }

private:
    friend class RoomPart<Thermometer>;
    Thermometer(ToolRoom& room, int tool) : RoomTool(room, tool) {}
    void build();
    void showBar(bool shown);

    int record_ = -1;
    VYNImage* thermometer_ = nullptr;
    VYNImage* target_ = nullptr;
    VYNImage* probe_ = nullptr;
    VYNImage* marker_ = nullptr;
    VYNImage* barBack_ = nullptr;
    stage::ProgressTimer* bar_ = nullptr;
    VYNImage* barFront_ = nullptr;

    bool readingTaken_ = false;
    bool completionShown_ = false;
    int voicePlayed_ = 0;
};
