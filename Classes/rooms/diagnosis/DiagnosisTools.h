#pragma once
// The diagnosis room's tool numbers: each is the tool's panel slot, its
// Hint_Index value and its completion flag. The room (Phase1) and its tools
// both name them from here.

struct DiagnosisTools {
    enum Tool { kThermometer = 0, kSyrup = 1, kECGMachine = 2, kBloodPressure = 3, kInjection = 4, kTools = 5 };
};
