#pragma once
// The shared texture cache, keyed by bare file name (resolved through the file
// utilities' search paths). addImage never returns null: a picture that cannot
// be found or decoded logs one line naming it and gives the shared
// "missing picture" stand-in, so the game goes on: at the picture's size when
// its header stated one, else kStandInSide on a side, so it is seen where the
// picture would have been. The cache holds one
// reference per texture; a texture still shown by a sprite stays alive when
// the cache drops it.
//
// Pictures decoded ahead come from the cache's supplier (TextureResidency,
// which decides what is decoded ahead and what keeps its GL copy): addImage
// asks it first for a name not cached, and tells it of every name a purge
// drops. What addImage gives is the same either way.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace stage {

class Texture2D;
namespace testing {
class TextureCacheProbe;
}

class TextureCache {
public:
    static TextureCache* getInstance();

    Texture2D* addImage(const std::string& fileName);
    // The cached texture for a key, or null when it is not cached.
    Texture2D* textureForKey(const std::string& fileName) const;

    // Drops every texture; pictures decoded ahead stay with the supplier,
    // which is told of each name dropped.
    void removeAllTextures();
    // Drops textures that nothing but the cache holds.
    void removeUnusedTextures();
    // The same after a scene switch, but what the supplier lists stays: the
    // new scene shows it soon, and dropping it would only decode it again.
    void removeTexturesOfReplacedScene();
    void removeTexture(Texture2D* texture);
    // Drops the texture, and the supplier forgets the name.
    void removeTextureForKey(const std::string& fileName);
    // Logs every cached texture with its size and memory, then the totals.
    void dumpCachedTextureInfo() const;

    size_t textureCount() const;
    // Side of the stand-in for a picture whose size is unknown.
    static constexpr int kStandInSide = 128;
    // Bytes the cached textures cost (CPU copies plus GL copies), each texture once.
    size_t memoryBytes() const;
    // The magenta-and-black checkerboard shown for a missing picture.
    Texture2D* missingTexture();
    // Its pixels at any size (RGBA, opaque).
    static std::vector<uint8_t> standInPixels(int width, int height);
    // Cached textures handed out while their decode ran, whose pixels are
    // there but not uploaded yet.
    std::vector<Texture2D*> texturesReadyToUpload() const;

    // Where pictures decoded ahead come from.
    class Supplier {
    public:
        virtual ~Supplier() = default;
        // The texture of a picture decoded (or decoding) ahead, now handed
        // to the cache with its reference; null when there is none.
        virtual Texture2D* take(const std::string& fileName) = 0;
        // Whether the last list of pictures to come names it.
        virtual bool listed(const std::string& fileName) const = 0;
        // A purge took it out of the cache.
        virtual void dropped(const std::string& fileName) = 0;
        // removeTextureForKey: the name is forgotten everywhere.
        virtual void forget(const std::string& fileName) = 0;
    };
    void setSupplier(Supplier* supplier);

    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

private:
    friend class testing::TextureCacheProbe;
    TextureCache();
    ~TextureCache();
    void removeUnused(bool keepListed);
    // The checkerboard of that size, made once and kept.
    Texture2D* standIn(int width, int height);

    // The textures by name and the stand-ins by size.
    struct Textures;
    std::unique_ptr<Textures> textures_;
    Supplier* supplier_ = nullptr;
};

}  // namespace stage
