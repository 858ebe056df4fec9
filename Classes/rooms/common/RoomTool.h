#pragma once
// The base of a treatment room's panel tools: a RoomPart that knows its tool
// number (its step: hint, completion flag and, less the room's first number,
// its panel slot). The room's tool table gives the number; the tool names
// itself by it (ToolRoom::toolRow, Injury_Complete), so a tool's file holds
// no number of its own.
//
// Who calls it: the room's build, through Tool::create(room, number, ...)
// for each row of its tool table (see RoomPart::create).

#include "RoomPart.h"

template <class Tool>
class RoomTool : public RoomPart<Tool> {
protected:
    RoomTool(ToolRoom& room, int tool) : RoomPart<Tool>(room), tool_(tool) {}

    const int tool_;
};
