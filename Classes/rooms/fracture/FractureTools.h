#pragma once
// The fracture room's tool numbers: the step each panel tool completes,
// which is also its hint's number. Its panel slot is the number less
// kPlucker. The room (Phase2) and its tools both name them from here.

struct FractureTools {
    static constexpr int kPlucker = 6;
    static constexpr int kPakad = 7;
    static constexpr int kSteel = 8;
    static constexpr int kBandage = 9;
    // The panel slot of a tool number.
    static constexpr int slotOf(int step) { return step - kPlucker; }
};
