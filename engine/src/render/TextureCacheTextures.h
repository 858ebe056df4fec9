#pragma once
// What the texture cache holds: its textures by name and its stand-ins by
// size, each with one reference the cache owns.

#include <map>
#include <string>
#include <utility>

#include "stage/render/TextureCache.h"

namespace stage {

struct TextureCache::Textures {
    std::map<std::string, Texture2D*> byName;
    std::map<std::pair<int, int>, Texture2D*> standIns;
};

}  // namespace stage
