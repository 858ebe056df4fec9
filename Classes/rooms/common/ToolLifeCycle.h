#pragma once
// The life cycle every tool of the two treatment rooms goes through, run
// over a table of tool records (ToolRecord):
//   pick-up   touch begins on the tool's button, room not busy: the tool's
//             pictures stop what they run (a way back from a drop), state 1,
//             "shop & more.mp3", button shows the empty slot, the room's
//             pickedUp hook, patient's faces stopped and the reaction shown,
//             next button hidden, Hint_Index = the tool's, Hint_Show.
//   carry     touch moves while state 1: pictures and probe follow the touch;
//             when the probe reaches the target the tool is used.
//   use       state 2, the layer's touches off where the record says, the
//             room's used hook (its animation, which ends in finish).
//   drop      touch ends while state 1: the room's givenBack hook, or finish.
//   finish    pictures hidden and parked, state 0, the button's own picture,
//             Hint_Index = the tool's, Hint_Hide; then, unless another tool
//             was taken meanwhile (a dropped tool's way back takes 0.2 s),
//             next button shown, random faces again, touches on where they
//             were switched off.
//   complete  completeStep: the first time only, Injury_Complete[i] is set,
//             the injury board's cue plays, the completion particle restarts
//             and "Partical (1).mp3" plays. Later uses complete nothing.
//
// Who calls it, and when: the room builds one after its panel and patient;
// each tool adds its record while it builds. The room's touch callbacks
// route every touch through the table in one call each, around the steps
// that are not tools (the X-ray, the opening, the eyes):
//     began: tools_->touchBegan(p);      // each tool: its pick-up test, then its began step
//     moved: tools_->touchMoved(p, q);   // each tool: its moved step, or carry
//     ended: tools_->touchEnded();       // each carried tool goes back
// in the order of the records' route values. A tool may call any single
// step (pickUp, use, finish, ...) directly where it departs from the usual.
//
// The room owns the life cycle (a std::unique_ptr member). The panel, chrome,
// patient and board must outlive it (they are members of the same room).

#include <vector>

#include "ToolRecord.h"
#include "stage/base/Geometry.h"

namespace stage {
class Layer;
class ParticleSystem;
}  // namespace stage

class InjuryBoard;
class PatientCharacter;
class PlaySceneChrome;
class ToolPanel;

class ToolLifeCycle {
public:
    // Any of chrome, patient may be null (a test's stand-in room); the steps
    // that use them are then skipped.
    ToolLifeCycle(stage::Layer* room, ToolPanel* panel, PlaySceneChrome* chrome, PatientCharacter* patient);
    ~ToolLifeCycle();
    ToolLifeCycle(const ToolLifeCycle&) = delete;
    ToolLifeCycle& operator=(const ToolLifeCycle&) = delete;

    // The completion cue's board (and the busy rule's open board); may be
    // set later than construction (the diagnosis room makes its board late).
    void setBoard(InjuryBoard* board) { board_ = board; }
    // The room's "Complete_Phase.plist" particle, restarted by completeStep.
    void setCompletionParticle(stage::ParticleSystem* particle) { particle_ = particle; }

    // Adds a record; returns its index (the order of adding).
    int add(ToolRecord record);
    int count() const { return static_cast<int>(tools_.size()); }
    // The index of the record of the room's tool number `tool`; -1 when no
    // record has that number.
    int recordOf(int tool) const;
    // A failed check and the first record for an index out of range.
    ToolRecord& tool(int index);
    const ToolRecord& tool(int index) const;
    int state(int index) const;

    // Some tool that counts for busy is not idle.
    bool anyOut() const;
    // anyOut, or the injury board is open.
    bool busy() const;

    // --- Touch routing, over every record in route order ----------------------
    void touchBegan(const stage::Point& point);
    void touchMoved(const stage::Point& point, const stage::Point& previous);
    // The touch ended, lifted or cancelled: every carried tool goes back.
    void touchEnded();

    // The usual pick-up test: the tool's button holds the point, the room is
    // not busy and `unlocked`; then pickUp. Returns whether it was picked up.
    bool tryPickUp(int index, const stage::Point& point, bool unlocked = true);
    void pickUp(int index);
    // While the tool is carried (state 1): moves it and its probe to the point
    // and, once the probe reaches the target, uses it. Returns whether the
    // target was reached by this move. Does nothing in other states.
    bool carry(int index, const stage::Point& point);
    // Moves the pictures and probe only.
    void follow(int index, const stage::Point& point);
    // The hit test of the record's rule.
    bool reached(int index) const;
    void use(int index);
    // Touch ended: a carried tool (state 1) is given back; others stay.
    // Returns whether it was given back.
    bool release(int index);
    // The usual return of a dropped tool: next button shown, the tool's
    // actions stopped, state 0, then move to `slot` (layout units) over
    // 0.2 s, hide, finish, park.
    void giveBackToSlot(int index, const stage::Point& slot);
    void finish(int index);
    // True when this call completed the step.
    bool completeStep(int index);

private:
    stage::Layer* room_;
    ToolPanel* panel_;
    PlaySceneChrome* chrome_;
    PatientCharacter* patient_;
    InjuryBoard* board_ = nullptr;
    stage::ParticleSystem* particle_ = nullptr;
    std::vector<ToolRecord> tools_;
    // Record indices in route order.
    std::vector<int> route_;
};
