#pragma once
// Reads the top-level dictionary of a property list into plain values: what
// the particle loader maps onto an emitter. The desktop reads XML and binary
// lists with libplist; the browser build reads XML with RapidXML and refuses
// binary lists. Nested containers are kept as Other.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace stage {

struct PlistValue {
    enum class Type { Real, Integer, Boolean, String, Other };
    Type type = Type::Other;
    double number = 0;  // Real, Integer (signed), Boolean (0 or 1)
    std::string text;   // String, by its stated length (may hold a NUL)
};

class PlistReader {
public:
    using Dictionary = std::map<std::string, PlistValue>;

    // `text` is the whole file, byte-order mark and trailing bytes already
    // cut off. False, after one error line naming `what`, when it is not a
    // readable list, its top level is not a dictionary or one of its keys
    // holds a NUL.
    static bool readDictionary(const std::string& text, const std::string& what, Dictionary& out);
    // Unpacks a gzip or zlib stream; refuses output beyond `limit` bytes.
    static bool inflate(const std::vector<uint8_t>& in, std::vector<uint8_t>& out, size_t limit);
    // Whether this platform reads textures embedded in particle files.
    static bool readsEmbeddedTextures();
};

}  // namespace stage
