/*
 * Gives tests a copy of the cached names, in sorted order, and passes a hold on or off to the
 * shared image decode pool.
 */
#include "stage/testing/TextureCacheProbe.h"

#include "render/ImageDecodePool.h"
#include "render/TextureCacheTextures.h"

namespace stage {
namespace testing {

std::vector<std::string> TextureCacheProbe::cachedNames() {
    std::vector<std::string> names;
    for (const auto& kv : TextureCache::getInstance()->textures_->byName) names.push_back(kv.first);
    return names;
}

void TextureCacheProbe::holdDecodes(bool held) { ImageDecodePool::instance().hold(held); }

}  // namespace testing
}  // namespace stage
