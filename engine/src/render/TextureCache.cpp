#include "stage/render/TextureCache.h"

#include "stage/base/Log.h"
#include "stage/platform/FileUtils.h"
#include "stage/render/Image.h"
#include "stage/render/Texture2D.h"

namespace stage {

namespace {
const char* kTag = "TEXTURE";
}

TextureCache* TextureCache::getInstance() {
    static TextureCache* cache = new TextureCache();
    return cache;
}

Texture2D* TextureCache::missingTexture() {
    if (!missing_) {
        // 16 × 16, magenta and black squares of 4 pixels: plainly not art.
        const int n = 16;
        uint8_t px[n * n * 4];
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                bool on = ((x / 4) + (y / 4)) % 2 == 0;
                uint8_t* p = &px[(y * n + x) * 4];
                p[0] = on ? 255 : 0;
                p[1] = 0;
                p[2] = on ? 255 : 0;
                p[3] = 255;
            }
        missing_ = new Texture2D();
        missing_->initWithRGBA(px, n, n, true);
        missing_->setMissing(true);
        missing_->setAntiAlias(false);
    }
    return missing_;
}

Texture2D* TextureCache::addImage(const std::string& fileName) {
    auto it = textures_.find(fileName);
    if (it != textures_.end()) return it->second;

    Texture2D* texture = nullptr;
    std::string path = fileName.empty() ? std::string() : FileUtils::getInstance()->fullPathForFilename(fileName);
    if (path.empty()) {
        STAGE_LOGE(kTag, "picture not found: %s", fileName.c_str());
    } else {
        Image image;
        // A file that cannot be decoded is named by the image's own log line.
        if (image.initWithFile(path)) {
            texture = new Texture2D();
            texture->initWithImage(image);
        }
    }
    if (!texture) {
        // Cache the stand-in under the name too, so a missing picture asked
        // for every frame is logged once, not every frame.
        texture = missingTexture();
        texture->retain();
    }
    textures_[fileName] = texture;
    return texture;
}

Texture2D* TextureCache::textureForKey(const std::string& fileName) const {
    auto it = textures_.find(fileName);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeAllTextures() {
    for (auto& kv : textures_) kv.second->release();
    textures_.clear();
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        Texture2D* t = it->second;
        // The stand-in is also held by the cache itself; count that reference.
        unsigned own = (t == missing_) ? 2u : 1u;
        if (t->referenceCount() <= own) {
            STAGE_LOGD(kTag, "removing unused texture: %s", it->first.c_str());
            t->release();
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (!texture) return;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second == texture) {
            it->second->release();
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& fileName) {
    auto it = textures_.find(fileName);
    if (it == textures_.end()) return;
    it->second->release();
    textures_.erase(it);
}

void TextureCache::dumpCachedTextureInfo() const {
    size_t total = 0;
    for (const auto& kv : textures_) {
        const Texture2D* t = kv.second;
        size_t bytes = t->memoryBytes();
        total += bytes;
        STAGE_LOGD(kTag, "\"%s\" rc=%u size=%dx%d mem=%zu KB%s", kv.first.c_str(), t->referenceCount(),
                   t->pixelsWide(), t->pixelsHigh(), bytes / 1024, t->isMissing() ? " (missing picture)" : "");
    }
    STAGE_LOGD(kTag, "TextureCache dumpDebugInfo: %zu textures, for %zu KB (%.2f MB)", textures_.size(), total / 1024,
               total / (1024.0 * 1024.0));
}

}  // namespace stage
