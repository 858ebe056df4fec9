#pragma once
// The first audio track of an MP4 (.m4a) file, read from its movie box:
// the codec's configuration, where each coded sample lies in the file, and
// the edit that says which stretch of the decoded audio is the sound (the
// encoder's priming before it, its padding after).
//
// Only the boxes that say this are read (moov, trak, edts/elst, mdia/mdhd,
// hdlr, minf/stbl with stsd, stsz, stsc, stco/co64); every size and count
// is checked against the bytes there, so a damaged file gives an error.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace stage {

struct Mp4Track {
    struct Sample {
        uint64_t offset = 0;
        uint32_t size = 0;
    };

    // The sample entry's four-character code ("mp4a" for AAC) and, for
    // "mp4a", the decoder's object type and AudioSpecificConfig.
    std::string codec;
    int objectType = 0;
    std::vector<uint8_t> config;
    std::vector<Sample> samples;
    uint32_t timescale = 0;      // the track's units per second
    uint64_t duration = 0;       // in those units, as mdhd states it
    bool edited = false;         // an edit list chose the stretch below
    uint64_t editStart = 0;      // first unit of the sound
    uint64_t editDuration = 0;   // units from there; 0: to the end

    // False with `error` saying why when the bytes hold no usable audio track.
    static bool parse(const uint8_t* data, size_t size, Mp4Track& track, std::string& error);
};

}  // namespace stage
