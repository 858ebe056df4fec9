#pragma once
// Texture cache housekeeping. A texture still shown by a sprite stays alive
// when the cache drops it.

#include <string>

class VYNMemoryManagement {
public:
    // Empties the texture cache.
    static void releaseAllImageCatch();
    // Drops the textures nothing but the cache holds.
    static void releaseUnusedImageCatch();
    // Drops one texture by file name.
    static void releaseImageCatchForName(const std::string& fileName);
    // Writes the cache's contents and memory use to the log.
    static void fetchImageCatchMemory();
};
