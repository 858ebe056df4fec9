#include "stage/render/TextureCache.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <vector>
#include <set>

#include "stage/base/FrameCosts.h"
#include "stage/base/Log.h"
#include "stage/platform/FileUtils.h"
#include "stage/render/Image.h"
#include "stage/render/Texture2D.h"
#include "render/ImageDecodePool.h"

namespace stage {

namespace {
const char* kTag = "TEXTURE";
}

TextureCache* TextureCache::getInstance() {
    static TextureCache* cache = new TextureCache();
    return cache;
}

Texture2D* TextureCache::missingTexture() { return standIn(kStandInSide, kStandInSide); }

namespace {
// Magenta and black squares, eight to the shorter side: plainly not art.
std::vector<uint8_t> checkerboard(int width, int height) {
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
}  // namespace

Texture2D* TextureCache::standIn(int width, int height) {
    Texture2D*& slot = standIns_[{width, height}];
    if (!slot) {
        slot = new Texture2D();
        slot->initWithRGBA(checkerboard(width, height).data(), width, height, true);
        slot->setMissing(true);
        slot->setAntiAlias(false);
    }
    return slot;
}

struct TextureCache::Warm {
    std::string path;
    std::shared_ptr<std::atomic<bool>> calledOff = std::make_shared<std::atomic<bool>>(false);
    ImageDecodePool::Result result;
    Texture2D* texture = nullptr;  // made and uploaded ahead (held), once the decode is done
    size_t bytes = 0;              // what the pixels take, from the file's header
    Warm(std::string p, size_t b)
        : path(std::move(p)), result(ImageDecodePool::instance().decode(path, calledOff)), bytes(b) {}
    Warm(const Warm&) = delete;
    Warm& operator=(const Warm&) = delete;
    ~Warm() {
        if (texture) texture->release();
    }
};

namespace {
// The texture of a decoded picture of the pack: its CPU copy goes once uploaded.
Texture2D* textureOf(ImageDecodePool::Decoded& decoded, const std::string& path) {
    Image& image = decoded.image;
    auto* texture = new Texture2D();
    texture->initWithPremultiplied(std::move(image.data()), image.width(), image.height(), image.coverage());
    texture->setSourceFile(path);
    return texture;
}
}  // namespace

bool TextureCache::inWritableDirectory(const std::string& path) const {
    const std::string writable = FileUtils::getInstance()->getWritablePath();
    return !writable.empty() && path.compare(0, writable.size(), writable) == 0;
}

void TextureCache::warmImages(const std::vector<std::string>& fileNames) {
    wanted_ = fileNames;
    droppedByPurge_.clear();  // a new list: what it names comes in its order
    wantedPaths_.clear();
    wantedFiles_.clear();
    wantedBytes_.clear();
    for (const std::string& name : fileNames) {
        std::string path = FileUtils::getInstance()->fullPathForFilename(name);
        if (!path.empty()) wantedFiles_.insert(path);
        wantedPaths_[name] = std::move(path);
    }
    // Those no longer wanted are dropped; a decode under way finishes unseen,
    // and one not begun is called off.
    for (auto it = warm_.begin(); it != warm_.end();) {
        if (wantedPaths_.count(it->first)) {
            ++it;
            continue;
        }
        it->second->calledOff->store(true);
        it = warm_.erase(it);
    }
    warmMore();
}

std::string TextureCache::warmablePath(const std::string& name) const {
    const bool png = name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0;
    if (!png) return std::string();
    auto known = wantedPaths_.find(name);
    std::string path = known != wantedPaths_.end() ? known->second : FileUtils::getInstance()->fullPathForFilename(name);
    return inWritableDirectory(path) ? std::string() : path;
}

size_t TextureCache::pixelBytesOf(const std::string& path) {
    int width = 0, height = 0;
    return Image::readPngSize(path, width, height) ? static_cast<size_t>(width) * height * 4 : 0;
}

void TextureCache::warmMore() {
    if (warmHeld_) return;
    size_t bytes = 0;
    int decoding = 0;
    for (const auto& kv : warm_) {
        bytes += kv.second->bytes;
        if (!kv.second->texture && kv.second->result.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            ++decoding;
    }
    // What a purge dropped from the cache and the list still names comes
    // back first, whatever the budget: it was held a moment ago, and the
    // room shows it again (a board, a chooser) in a frame a child waits on.
    for (const std::string& name : wanted_) {
        if (decoding >= kWarmDecodesAtOnce || droppedByPurge_.empty()) break;
        if (!droppedByPurge_.count(name)) continue;
        if (textures_.count(name) || warm_.count(name)) {
            droppedByPurge_.erase(name);
            continue;
        }
        std::string path = warmablePath(name);
        droppedByPurge_.erase(name);
        if (path.empty()) continue;
        auto& size = wantedBytes_[name];
        if (size == 0) size = pixelBytesOf(path);
        warm_[name] = std::make_shared<Warm>(path, size);
        bytes += size;
        ++decoding;
    }
    // In the list's order: what is needed soonest comes first. A picture
    // larger than the whole budget still begins when nothing else is warm.
    for (const std::string& name : wanted_) {
        if (decoding >= kWarmDecodesAtOnce) break;
        if (textures_.count(name) || warm_.count(name)) continue;
        std::string path = warmablePath(name);
        if (path.empty()) {
            wantedPaths_[name].clear();  // not a picture that warms: never tried again
            continue;
        }
        auto& size = wantedBytes_[name];
        if (size == 0) size = pixelBytesOf(path);
        if (bytes > 0 && bytes + size > kWarmBudgetBytes) break;  // once the room has taken some
        warm_[name] = std::make_shared<Warm>(path, size);
        bytes += size;
        ++decoding;
    }
}

void TextureCache::holdWarm(bool held) {
    if (held == warmHeld_) return;
    warmHeld_ = held;
    if (!held) return;  // the next advanceWarm warms on
    // Pictures already on the GL side stay (the scene going out held them
    // too); decodes not uploaded yet are let go, and those not begun are
    // called off: they start again after the hold.
    for (auto it = warm_.begin(); it != warm_.end();) {
        Warm& warm = *it->second;
        if (!warm.texture) {
            warm.calledOff->store(true);
            it = warm_.erase(it);
        } else {
            ++it;
        }
    }
}

size_t TextureCache::letGoOfUndrawn(bool sceneChanging) {
    const unsigned long now = Texture2D::drawFrame();
    const unsigned long drawnBefore = sceneChanging ? now : (now > kUndrawnFrames ? now - kUndrawnFrames + 1 : 0);
    const size_t bytes = Texture2D::releaseUndrawnGLCopies(
        drawnBefore, [this](const std::string& file) { return wantedFiles_.count(file) > 0; });
    if (bytes) STAGE_LOGD(kTag, "let go of %zu KB of GL copies not drawn lately", bytes / 1024);
    Texture2D::advanceDrawFrame();
    return bytes;
}

void TextureCache::advanceWarm(bool upload, double budgetMs) {
    warmMore();
    if (!upload || budgetMs <= 0) return;
    const auto start = std::chrono::steady_clock::now();
    bool flushed = false;
    auto flushOnce = [&flushed] {
        if (flushed) return;
        // The frame drawn so far starts rasterising now, so the uploads
        // below run beside it instead of before it.
        glFlush();
        flushed = true;
    };
    auto spent = [&start] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    // First the pictures a scene already built is waiting for (handed out
    // while their decode ran): uploaded now, they are not all uploaded in the
    // frame that first draws them, such as a fade's first frame of the new
    // room.
    for (auto& kv : textures_) {
        Texture2D* texture = kv.second;
        if (!texture->latePixelsReady() || texture->isUploaded()) continue;
        flushOnce();
        {
            FrameCosts::Timer timer(FrameCosts::kWarm);
            texture->uploadAhead();
        }
        if (spent() >= budgetMs) return;
    }
    for (auto& kv : warm_) {
        Warm& warm = *kv.second;
        if (warm.texture) continue;
        if (warm.result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) continue;
        std::shared_ptr<ImageDecodePool::Decoded> decoded = warm.result.get();
        if (!decoded->ok || decoded->image.data().empty()) continue;  // addImage logs it
        flushOnce();
        {
            FrameCosts::Timer timer(FrameCosts::kWarm);
            warm.texture = textureOf(*decoded, warm.path);
            warm.texture->uploadAhead();
        }
        if (spent() >= budgetMs) break;
    }
}

void TextureCache::holdDecodesForTesting(bool held) { ImageDecodePool::instance().hold(held); }

size_t TextureCache::warmUploadedCount() const {
    size_t n = 0;
    for (const auto& kv : warm_) n += kv.second->texture && kv.second->texture->isUploaded() ? 1 : 0;
    return n;
}

Texture2D* TextureCache::takeWarm(const std::string& fileName) {
    auto it = warm_.find(fileName);
    if (it == warm_.end()) {
        // Wanted but not begun (the warm budget was spent): begin it now, so
        // the build still does not wait for it.
        if (!wantedPaths_.count(fileName)) return nullptr;
        std::string path = warmablePath(fileName);
        if (path.empty()) return nullptr;
        it = warm_.emplace(fileName, std::make_shared<Warm>(path, 0)).first;
    }
    std::shared_ptr<Warm> warm = it->second;
    warm_.erase(it);
    // The file must still be the one the search paths name.
    if (FileUtils::getInstance()->fullPathForFilename(fileName) != warm->path) return nullptr;
    if (warm->texture) {
        Texture2D* texture = warm->texture;  // the warm entry's reference passes to the cache
        warm->texture = nullptr;
        return texture;
    }
    // Still decoding: the header gives the size, and the pixels are waited
    // for when first needed (normally the first draw, frames later).
    int width = 0, height = 0;
    if (warm->result.wait_for(std::chrono::seconds(0)) != std::future_status::ready &&
        Image::readPngSize(warm->path, width, height)) {
        auto* texture = new Texture2D();
        ImageDecodePool::Result result = warm->result;
        const std::string path = warm->path;
        texture->initWithLatePixels(width, height, [result, width, height, path] {
            std::shared_ptr<ImageDecodePool::Decoded> decoded;
            {
                // Counted with the main thread's decodes: the frame waits for this one.
                FrameCosts::Timer timer(FrameCosts::kDecode);
                const auto start = std::chrono::steady_clock::now();
                decoded = ImageDecodePool::instance().wait(result);
                const double ms =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
                if (ms >= 1.0) STAGE_LOGD(kTag, "waited %.1f ms for the decode of %s", ms, path.c_str());
            }
            Texture2D::LatePixels late;
            if (decoded->ok && decoded->image.width() == width && decoded->image.height() == height) {
                late.rgba = std::move(decoded->image.data());
                late.coverage = decoded->image.coverage();
            } else {
                // The decode logged why; the stand-in covers the picture's place.
                late.rgba = checkerboard(width, height);
                late.missing = true;
            }
            return late;
        }, [result] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        texture->setSourceFile(warm->path);
        return texture;
    }
    std::shared_ptr<ImageDecodePool::Decoded> decoded;
    {
        FrameCosts::Timer timer(FrameCosts::kDecode);
        decoded = ImageDecodePool::instance().wait(warm->result);
    }
    // A failed decode goes the usual way, which logs it and gives the stand-in.
    if (!decoded->ok) return nullptr;
    return textureOf(*decoded, warm->path);
}

Texture2D* TextureCache::addImage(const std::string& fileName) {
    auto it = textures_.find(fileName);
    if (it != textures_.end()) return it->second;
    if (Texture2D* warmed = takeWarm(fileName)) {
        textures_[fileName] = warmed;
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
            texture->initWithPremultiplied(std::move(image.data()), image.width(), image.height(), image.coverage());
            // A picture of the pack can be read again when its pixels are
            // needed; one the game saved (the writable directory) may have
            // changed by then, so its pixels stay.
            if (!inWritableDirectory(path)) texture->setSourceFile(path);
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
    textures_[fileName] = texture;
    return texture;
}

Texture2D* TextureCache::textureForKey(const std::string& fileName) const {
    auto it = textures_.find(fileName);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeAllTextures() {
    // Warmed pictures are the next screen's, not textures yet: they stay.
    for (auto& kv : textures_) {
        if (wantedPaths_.count(kv.first)) droppedByPurge_.insert(kv.first);
        kv.second->release();
    }
    textures_.clear();
}

void TextureCache::removeUnusedTextures() { removeUnused(false); }

void TextureCache::removeTexturesOfReplacedScene() { removeUnused(true); }

void TextureCache::removeUnused(bool keepWanted) {
    // A stand-in may be cached under several names and is also held by the
    // cache itself: count every reference the cache holds.
    std::map<const Texture2D*, unsigned> held;
    for (const auto& kv : textures_) ++held[kv.second];
    for (const auto& kv : standIns_) ++held[kv.second];
    std::set<std::string> wanted;
    if (keepWanted) wanted.insert(wanted_.begin(), wanted_.end());
    for (auto it = textures_.begin(); it != textures_.end();) {
        Texture2D* t = it->second;
        if (t->referenceCount() <= held[t] && !wanted.count(it->first)) {
            STAGE_LOGD(kTag, "removing unused texture: %s", it->first.c_str());
            if (wantedPaths_.count(it->first)) droppedByPurge_.insert(it->first);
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
    warm_.erase(fileName);
    wanted_.erase(std::remove(wanted_.begin(), wanted_.end(), fileName), wanted_.end());
    wantedFiles_.erase(FileUtils::getInstance()->fullPathForFilename(fileName));
    wantedPaths_.erase(fileName);
    wantedBytes_.erase(fileName);
    auto it = textures_.find(fileName);
    if (it == textures_.end()) return;
    it->second->release();
    textures_.erase(it);
}

size_t TextureCache::memoryBytes() const {
    std::set<const Texture2D*> counted;
    size_t total = 0;
    for (const auto& kv : textures_)
        if (counted.insert(kv.second).second) total += kv.second->memoryBytes();
    return total;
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
