#include "RainbowPen.h"

namespace {

const int kRed = 0, kGreen = 1, kBlue = 2;

struct Phase {
    int channel;  // the channel this phase moves
    int delta;    // +1 or -1 per step
    int end;      // the value that ends the phase
};

// Phases 1 to 6 in order; the two channels a phase does not move already
// hold their values from the phases before it.
const Phase kPhases[6] = {
    {kBlue, +1, 255},   // 1: red to magenta
    {kRed, -1, 0},      // 2: magenta to blue
    {kGreen, +1, 255},  // 3: blue to cyan
    {kBlue, -1, 0},     // 4: cyan to green
    {kRed, +1, 255},    // 5: green to yellow
    {kGreen, -1, 0},    // 6: yellow to red
};

}  // namespace

void RainbowPen::step() {
    const Phase& phase = kPhases[phase_ - 1];
    rgb_[phase.channel] += phase.delta;
    if (rgb_[phase.channel] == phase.end) phase_ = phase_ % 6 + 1;
}

stage::Color3B RainbowPen::fetchColor() const {
    return stage::Color3B(static_cast<uint8_t>(rgb_[kRed]), static_cast<uint8_t>(rgb_[kGreen]),
                          static_cast<uint8_t>(rgb_[kBlue]));
}
