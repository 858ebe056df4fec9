#pragma once
// Where a streamed track's PCM comes from, a chunk at a time: a file decoded
// as it is read, or (in tests) samples made up on the spot.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace stage {

class PcmSource {
public:
    virtual ~PcmSource() = default;
    // Appends up to `frames` frames of interleaved samples to `out`; fewer
    // only at the end of the source. False on a failure, `error` saying why
    // (what was appended before it stays good).
    virtual bool read(std::vector<int16_t>& out, size_t frames, std::string& error) = 0;
    // True once everything has been read.
    virtual bool atEnd() const = 0;
    // Starts again from the first frame.
    virtual bool restart(std::string& error) = 0;
};

}  // namespace stage
