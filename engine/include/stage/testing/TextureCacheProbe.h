#pragma once
// Tests only: what the texture cache holds, read from outside. Product code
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
};

}  // namespace testing
}  // namespace stage
