#pragma once
// Reads a particle emitter description from a property-list file (XML or
// binary). Numbers may be stored as <real> or <integer>; missing keys keep
// their defaults; a leading byte-order mark and anything after the closing
// </plist> are ignored. An embedded texture (textureImageData: base64 of a
// gzip-compressed picture) is unpacked. A file that is not a property list,
// or whose top level is not a dictionary, is refused with an error line.

#include <cstddef>
#include <cstdint>
#include <string>

#include "stage/scene/ParticleConfig.h"

namespace stage {

class ParticlePlistLoader {
public:
    // `what` names the data in log lines.
    static bool loadFile(const std::string& path, ParticleConfig& out);
    static bool loadData(const uint8_t* data, size_t size, const std::string& what, ParticleConfig& out);

    // Helpers, public for tests.
    static bool decodeBase64(const std::string& text, std::vector<uint8_t>& out);
    // gzip or zlib stream; refuses output beyond `limit` bytes.
    static bool inflate(const std::vector<uint8_t>& in, std::vector<uint8_t>& out, size_t limit = 16u << 20);
};

}  // namespace stage
