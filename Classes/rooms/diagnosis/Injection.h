#pragma once
// Tool 4 of the diagnosis room: the injection, the one tool with two
// gestures. The syringe is dragged from its panel slot until the needle
// meets a mark on the patient's right arm, and waits there; then the plunger
// is taken and pushed with moves straight up (y rising, x wobbling by at
// most 2 design points and by less than the rise). The
// twelfth such move injects: the patient reacts, the mark fades on the arm
// and the syringe leaves. The first injection of a treatment ticks step 4
// and sets Injection_Done.
//
// Owned by its room (a child node that draws nothing), created once in the
// build after the patient is placed (the mark goes into the right hand); it
// adds its row to the room's tool table, whose life cycle runs pick-up,
// carry (the mark's point in the needle's probe), the drop and the finish.
// Its row routes a touch beginning to takePlunger and every move in state 3
// to push. Touch ends in states 2 and 3 change nothing: the
// syringe waits in the arm and the plunger stays where it was pushed.

#include "RoomTool.h"
#include "stage/base/Geometry.h"

class VYNImage;

class Injection : public RoomTool<Injection> {
public:
    // create(room, tool) (RoomPart) is Injection_Create; the mark goes into the
    // patient's right hand, so the patient must be placed first.

    // 0 idle, 1 carried, 2 needle in the arm, 3 plunger taken, 4 injected.
    int Injection_State = 0;
    int record() const { return record_; }

    // Pick-up: syringe, medicine and plunger at the slot, the pointer hand
    // at the arm.
    void Injection_Action();
    // The needle met the mark: the syringe stays in the arm.
    void inArm();
    // Touch began in state 2: the plunger is taken if the touch is on it.
    void takePlunger(const stage::Point& touch);
    // Touch moved in state 3, from `previous` to `current` (GL coordinates).
    void push(const stage::Point& previous, const stage::Point& current);
    void drop();

    void Injection_Hide();
    void Injection_MenuHide();

    VYNImage* syringe() const { return syringe_; }
    VYNImage* medicine() const { return medicine_; }
    VYNImage* plunger() const { return plunger_; }
    VYNImage* needleProbe() const { return needle_; }
    VYNImage* mark() const { return mark_; }
    VYNImage* plungerTarget() const { return plungerTarget_; }

private:
    friend class RoomPart<Injection>;
    Injection(ToolRoom& room, int tool) : RoomTool(room, tool) {}
    void build();

    int record_ = -1;
    VYNImage* syringe_ = nullptr;
    VYNImage* medicine_ = nullptr;
    VYNImage* plunger_ = nullptr;
    VYNImage* needle_ = nullptr;
    VYNImage* mark_ = nullptr;
    VYNImage* plungerTarget_ = nullptr;
    bool injected_ = false;
};
