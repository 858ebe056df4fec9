#include "stage/render/TextureCache.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "stage/base/FrameCosts.h"
#include "stage/base/Log.h"
#include "stage/platform/FileUtils.h"
#include "stage/render/Image.h"
#include "stage/render/Texture2D.h"
#include "render/TextureCacheTextures.h"

namespace stage {

namespace {
const char* kTag = "TEXTURE";
}

TextureCache::TextureCache() : textures_(new Textures()) {}

TextureCache::~TextureCache() = default;

TextureCache* TextureCache::getInstance() {
    static TextureCache* cache = new TextureCache();
    return cache;
}

// The supplier stays the caller's: it must be set to null before the supplier goes away, as
// TextureResidency's destructor does.
void TextureCache::setSupplier(Supplier* supplier) { supplier_ = supplier; }

Texture2D* TextureCache::missingTexture() { return standIn(kStandInSide, kStandInSide); }

// Magenta and black squares, eight to the shorter side: plainly not art.
std::vector<uint8_t> TextureCache::standInPixels(int width, int height) {
    // At least 1, so the divisions below hold for tiny pictures: 64 x 32 gives squares of 4, while
    // 5 x 5 would give 0.
    const int square = std::max(1, std::min(width, height) / 8);
    std::vector<uint8_t> px(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            bool on = ((x / square) + (y / square)) % 2 == 0;
            uint8_t* p = &px[(static_cast<size_t>(y) * width + x) * 4];
            p[0] = on ? 255 : 0;
            p[1] = 0;
            p[2] = on ? 255 : 0;
            p[3] = 255;
        }
    return px;
}

Texture2D* TextureCache::standIn(int width, int height) {
    Texture2D*& slot = textures_->standIns[{width, height}];
    if (!slot) {
        slot = new Texture2D();
        // Passed as already premultiplied, since every pixel is opaque.
        slot->initWithRGBA(standInPixels(width, height).data(), width, height, true);
        slot->setMissing(true);
        slot->setAntiAlias(false);
    }
    return slot;
}

Texture2D* TextureCache::addImage(const std::string& fileName) {
    std::map<std::string, Texture2D*>& byName = textures_->byName;
    auto it = byName.find(fileName);
    if (it != byName.end()) return it->second;
    // The supplier's reference passes to the cache, hence no retain. Null means it has nothing
    // ready to give and the file is read here.
    if (Texture2D* warmed = supplier_ ? supplier_->take(fileName) : nullptr) {
        byName[fileName] = warmed;
        return warmed;
    }

    Texture2D* texture = nullptr;
    int statedWidth = 0, statedHeight = 0;
    std::string path = fileName.empty() ? std::string() : FileUtils::getInstance()->fullPathForFilename(fileName);
    if (path.empty()) {
        STAGE_LOGE(kTag, "picture not found: %s", fileName.c_str());
    } else {
        Image image;
        FrameCosts::Timer timer(FrameCosts::kDecode);
        // A file that cannot be decoded is named by the image's own log line.
        if (image.initWithFile(path)) {
            image.premultiplyAlpha();
            texture = new Texture2D();
            // Must come before setSourceFile(), because the init clears the source file.
            texture->initWithPremultiplied(std::move(image.data()), image.width(), image.height(), image.coverage());
            // A picture of the pack can be read again when its pixels are
            // needed; one the game saved (the writable directory) may have
            // changed by then, so its pixels stay.
            if (!FileUtils::getInstance()->isInWritablePath(path)) texture->setSourceFile(path);
        } else {
            statedWidth = image.statedWidth();
            statedHeight = image.statedHeight();
        }
    }
    if (!texture) {
        // The stand-in covers the place the picture would have: its size when
        // the header still stated one. Cached under the name too, so a missing
        // picture asked for every frame is logged once, not every frame.
        texture = statedWidth > 0 ? standIn(statedWidth, statedHeight) : missingTexture();
        texture->retain();
    }
    byName[fileName] = texture;
    return texture;
}

// Looks up only: a name not cached gives null and loads nothing.
Texture2D* TextureCache::textureForKey(const std::string& fileName) const {
    auto it = textures_->byName.find(fileName);
    return it == textures_->byName.end() ? nullptr : it->second;
}

std::vector<Texture2D*> TextureCache::texturesReadyToUpload() const {
    std::vector<Texture2D*> ready;
    for (const auto& kv : textures_->byName)
        if (kv.second->latePixelsReady() && !kv.second->isUploaded()) ready.push_back(kv.second);
    return ready;
}

void TextureCache::removeAllTextures() {
    for (auto& kv : textures_->byName) {
        if (supplier_) supplier_->dropped(kv.first);
        kv.second->release();
    }
    textures_->byName.clear();
}

void TextureCache::removeUnusedTextures() { removeUnused(false); }

void TextureCache::removeTexturesOfReplacedScene() { removeUnused(true); }

// With keepListed, names the supplier lists stay even when unused.
void TextureCache::removeUnused(bool keepListed) {
    // A stand-in may be cached under several names and is also held by the
    // cache itself: count every reference the cache holds.
    std::map<const Texture2D*, unsigned> held;
    for (const auto& kv : textures_->byName) ++held[kv.second];
    for (const auto& kv : textures_->standIns) ++held[kv.second];
    std::map<std::string, Texture2D*>& byName = textures_->byName;
    for (auto it = byName.begin(); it != byName.end();) {
        Texture2D* t = it->second;
        const bool listed = supplier_ && supplier_->listed(it->first);
        if (t->referenceCount() <= held[t] && !(keepListed && listed)) {
            STAGE_LOGD(kTag, "removing unused texture: %s", it->first.c_str());
            if (supplier_) supplier_->dropped(it->first);
            t->release();
            it = byName.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (!texture) return;
    std::map<std::string, Texture2D*>& byName = textures_->byName;
    for (auto it = byName.begin(); it != byName.end();) {
        if (it->second == texture) {
            it->second->release();
            it = byName.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& fileName) {
    // Told even when the name is not cached: a picture may be warming under it, and the next
    // addImage() must not get that older decode.
    if (supplier_) supplier_->forget(fileName);
    auto it = textures_->byName.find(fileName);
    if (it == textures_->byName.end()) return;
    it->second->release();
    textures_->byName.erase(it);
}

size_t TextureCache::textureCount() const { return textures_->byName.size(); }

size_t TextureCache::memoryBytes() const {
    std::set<const Texture2D*> counted;
    size_t total = 0;
    for (const auto& kv : textures_->byName)
        if (counted.insert(kv.second).second) total += kv.second->memoryBytes();
    return total;
}

// Sizes in KB are rounded down, so a texture of 4000 bytes prints as 3 KB.
void TextureCache::dumpCachedTextureInfo() const {
    size_t total = 0;
    for (const auto& kv : textures_->byName) {
        const Texture2D* t = kv.second;
        size_t bytes = t->memoryBytes();
        total += bytes;
        STAGE_LOGD(kTag, "\"%s\" rc=%u size=%dx%d mem=%zu KB%s", kv.first.c_str(), t->referenceCount(),
                   t->pixelsWide(), t->pixelsHigh(), bytes / 1024, t->isMissing() ? " (missing picture)" : "");
    }
    STAGE_LOGD(kTag, "TextureCache dumpDebugInfo: %zu textures, for %zu KB (%.2f MB)", textures_->byName.size(),
               total / 1024, total / (1024.0 * 1024.0));
}

}  // namespace stage
