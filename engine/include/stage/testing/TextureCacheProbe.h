#pragma once
// Tests only: what the texture cache holds, read from outside, and a hold on
// the picture decodes that run ahead (TextureResidency). Product code
// never includes a stage/testing header (tools/check_includes.sh refuses it).

#include <string>
#include <vector>

namespace stage {
namespace testing {

class TextureCacheProbe {
public:
    // The names the cache holds a texture for, in name order (stand-ins for
    // missing pictures included, under the names asked for).
    static std::vector<std::string> cachedNames();
    // While held, no background picture decode starts (a build while decodes
    // are still to come); a frame that waits for one lets go of the hold.
    static void holdDecodes(bool held);
};

}  // namespace testing
}  // namespace stage
