#pragma once
// What the desktop's and the browser's audio engines share: the format the
// engine reports (the desktop's mixer decodes every file to it; Web Audio
// mixes at the device's own rate) and how a volume setting is kept in range.

namespace stage {
namespace audioformat {

// Mixer format: CD rate, stereo.
constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;

// A volume from 0 to 1; a negative or NaN one is silence.
inline float clampVolume(float volume) {
    if (!(volume >= 0.f)) return 0.f;
    return volume > 1.f ? 1.f : volume;
}

}  // namespace audioformat
}  // namespace stage
