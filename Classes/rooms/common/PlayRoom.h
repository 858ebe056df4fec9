#pragma once
// The three play scenes that share the frame of rooms/common. Each shared
// component is told which room it serves, and picks that room's differences
// (stacking values, road timing, injury-board placement) from its own table.

enum class PlayRoom { Diagnosis, Fracture, DressUp };
