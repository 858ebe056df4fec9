/*
 * Forwards each request to the one shared texture cache and keeps no state, so a call affects
 * pictures for the whole program.
 */
#include "VYNMemoryManagement.h"

#include "stage/render/TextureCache.h"

void VYNMemoryManagement::releaseAllImageCatch() { stage::TextureCache::getInstance()->removeAllTextures(); }

void VYNMemoryManagement::releaseUnusedImageCatch() { stage::TextureCache::getInstance()->removeUnusedTextures(); }

void VYNMemoryManagement::releaseImageCatchForName(const std::string& fileName) {
    // The name is used as the cache key exactly as given.
    stage::TextureCache::getInstance()->removeTextureForKey(fileName);
}

void VYNMemoryManagement::fetchImageCatchMemory() { stage::TextureCache::getInstance()->dumpCachedTextureInfo(); }
