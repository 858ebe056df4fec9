#pragma once
// One row of a room's tool table: what the shared tool life cycle
// (ToolLifeCycle) needs to know of one tool. Each tool fills its own row
// while it builds (ToolRoom::toolRow starts it) and hands it to
// ToolLifeCycle::add. The hooks are the tool's own operations; the life
// cycle calls them at the right step, and routes the room's touches to them.

#include <functional>
#include <vector>

#include "stage/base/Geometry.h"

namespace stage {
class Node;
}  // namespace stage

class PatientCharacter;

// When a carried tool has reached its target.
enum class ToolHit {
    BoxesMeet,           // the probe's bounding box meets the target's
    TargetPointInProbe,  // the target's position lies in the probe's box (the injection)
};

struct ToolRecord {
    // For the log.
    const char* name = "tool";
    // The room's number for the tool (its step); ToolLifeCycle::recordOf
    // finds the row by it.
    int tool = -1;
    // The room's state field: 0 idle, 1 carried, 2 and up in use.
    int* state = nullptr;
    // Whether the state takes part in the room's busy rule (the X-ray, say,
    // does not).
    bool countsForBusy = true;
    // Panel button and the Hint_Index value of the tool; -1: no button.
    int slot = -1;
    int hintIndex = -1;
    // The tool's pictures, moved with the touch while it is carried, each at
    // its offset (design points) from the touch point. The first one is the
    // tool itself.
    std::vector<stage::Node*> sprites;
    std::vector<stage::Point> carryOffsets;
    // The transparent probe that follows the touch too, and what it must
    // reach (a "hidden.png" sprite on the patient, or a part of it).
    stage::Node* probe = nullptr;
    stage::Point probeOffset;
    stage::Node* target = nullptr;
    ToolHit hit = ToolHit::BoxesMeet;
    // The room's layer takes no touches while the tool is in use.
    bool touchesOffDuringUse = false;
    // Index into Injury_Complete of the step the tool completes; -1: none.
    int completionFlag = -1;
    // Pick-up stops the patient's pending return to the normal face and the
    // random faces; then shows the reaction (null: none) and returns to the
    // normal face once after `reactionReturn` seconds.
    bool stopsExpressions = true;
    void (PatientCharacter::*reaction)() = nullptr;
    float reactionReturn = 1.0f;
    // Finish schedules the random faces again every so many seconds (after
    // unscheduling them); 0: not scheduled again.
    float randomExpressionAgain = 5.0f;

    // --- Touch routing -------------------------------------------------------
    // The tool's place in the room's routing: the life cycle offers each
    // touch to the tools in this order (lower first; equal ones in the
    // table's order).
    int route = 0;
    // Whether the tool may be taken now (a tool unlocked by the one before);
    // unset: always.
    std::function<bool()> unlocked;
    // Called when a pick-up is granted, before it happens (a voice line
    // heard before the pick-up's click).
    std::function<void()> beforePickUp;
    // On every touch beginning, after the tool's pick-up test: a gesture of
    // the tool in use (taking the plunger, squeezing the pakad).
    std::function<void(const stage::Point& touch)> began;
    // On every touch move. Unset: ToolLifeCycle::carry. A tool that moves
    // otherwise (a stop at the edge, a splinter in its tip, a push) sets it.
    std::function<void(const stage::Point& touch, const stage::Point& previous)> moved;

    // --- The tool's own steps ------------------------------------------------
    // Pick-up, after the state became 1: show the tool's pictures at the slot.
    std::function<void()> pickedUp;
    // Use, after the state became 2 (and touches went off where they do):
    // snap to the working place, animate, and end by calling
    // ToolLifeCycle::finish (and completeStep where the use took place).
    std::function<void()> used;
    // Drop outside (touch ended while carried). Unset: finish at once. A room
    // that animates the return ends it with finish (giveBackToSlot does the
    // usual move-hide-finish-park).
    std::function<void()> givenBack;
};
