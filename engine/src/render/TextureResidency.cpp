#include "stage/render/TextureResidency.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <set>
#include <utility>

#include "stage/base/FrameCosts.h"
#include "stage/base/Log.h"
#include "stage/platform/FileUtils.h"
#include "stage/render/Image.h"
#include "stage/render/Texture2D.h"
#include "stage/render/TextureCache.h"
#include "render/ImageDecodePool.h"

namespace stage {

namespace {
const char* kTag = "TEXTURE";

bool isReady(const ImageDecodePool::Result& result) {
    return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// The texture of a decoded picture of the pack: its CPU copy goes once uploaded.
Texture2D* textureOf(ImageDecodePool::Decoded& decoded, const std::string& path) {
    Image& image = decoded.image;
    auto* texture = new Texture2D();
    texture->initWithPremultiplied(std::move(image.data()), image.width(), image.height(), image.coverage());
    texture->setSourceFile(path);
    return texture;
}

size_t pixelBytesOf(const std::string& path) {
    int width = 0, height = 0;
    return Image::readPngSize(path, width, height) ? static_cast<size_t>(width) * height * 4 : 0;
}

// A texture of the header's size whose pixels are the decode's, waited for
// when first needed (normally the first draw, frames later).
Texture2D* lateTexture(const ImageDecodePool::Result& result, const std::string& path, int width, int height) {
    auto* texture = new Texture2D();
    texture->initWithLatePixels(width, height, [result, width, height, path] {
        std::shared_ptr<ImageDecodePool::Decoded> decoded;
        {
            // Counted with the main thread's decodes: the frame waits for this one.
            FrameCosts::Timer timer(FrameCosts::kDecode);
            const auto start = std::chrono::steady_clock::now();
            decoded = ImageDecodePool::instance().wait(result);
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            if (ms >= 1.0) STAGE_LOGD(kTag, "waited %.1f ms for the decode of %s", ms, path.c_str());
        }
        Texture2D::LatePixels late;
        if (decoded->ok && decoded->image.width() == width && decoded->image.height() == height) {
            late.rgba = std::move(decoded->image.data());
            late.coverage = decoded->image.coverage();
        } else {
            // The decode logged why; the stand-in covers the picture's place.
            late.rgba = TextureCache::standInPixels(width, height);
            late.missing = true;
        }
        return late;
    }, [result] { return isReady(result); });
    texture->setSourceFile(path);
    return texture;
}

// One picture decoding or decoded ahead.
struct Warm {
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

}  // namespace

struct TextureResidency::State : TextureCache::Supplier {
    std::map<std::string, std::shared_ptr<Warm>> warm;
    std::vector<std::string> wanted;                 // the last warm list
    std::map<std::string, std::string> wantedPaths;  // its full paths by name; empty: does not warm
    std::set<std::string> wantedFiles;               // its full paths
    std::map<std::string, size_t> wantedBytes;       // pixel bytes by name, from the headers read
    // Names of the warm list a purge took out of the cache: warmed again
    // first, outside the budget.
    std::set<std::string> droppedByPurge;
    bool held = false;
    int framesSinceSwitch = 0;  // up to kSettleFrames
    // The decodes of pictures handed out to a build before their pixels were
    // there: hurried out of the idle class when a scene change begins, so
    // they are done before the fade shows the scene that holds them.
    std::vector<ImageDecodePool::Result> handedOutLate;
    int framesSinceHold = 0;  // frames since a scene change began

    // The full path of a picture of the pack that can warm, else empty.
    std::string warmablePath(const std::string& name) const {
        const bool png = name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0;
        if (!png) return std::string();
        auto known = wantedPaths.find(name);
        std::string path =
            known != wantedPaths.end() ? known->second : FileUtils::getInstance()->fullPathForFilename(name);
        return FileUtils::getInstance()->isInWritablePath(path) ? std::string() : path;
    }

    // Begins the decode of a listed picture at `path`; returns its bytes.
    size_t begin(const std::string& name, const std::string& path) {
        size_t& size = wantedBytes[name];
        if (size == 0) size = pixelBytesOf(path);
        warm[name] = std::make_shared<Warm>(path, size);
        return size;
    }

    // Begins the next decodes of the warm list, within the budget.
    void warmMore() {
        if (held) return;
        TextureCache* cache = TextureCache::getInstance();
        size_t bytes = 0;
        int decoding = 0;
        for (const auto& kv : warm) {
            bytes += kv.second->bytes;
            if (!kv.second->texture && !isReady(kv.second->result)) ++decoding;
        }
        // What a purge dropped from the cache and the list still names comes
        // back first, whatever the budget: it was held a moment ago, and the
        // room shows it again (a board, a chooser) in a frame a child waits on.
        for (const std::string& name : wanted) {
            if (decoding >= kWarmDecodesAtOnce || droppedByPurge.empty()) break;
            if (!droppedByPurge.erase(name)) continue;
            if (cache->textureForKey(name) || warm.count(name)) continue;
            std::string path = warmablePath(name);
            if (path.empty()) continue;
            bytes += begin(name, path);
            ++decoding;
        }
        // In the list's order: what is needed soonest comes first. A picture
        // larger than the whole budget still begins when nothing else is warm.
        for (const std::string& name : wanted) {
            if (decoding >= kWarmDecodesAtOnce) break;
            if (cache->textureForKey(name) || warm.count(name)) continue;
            std::string path = warmablePath(name);
            if (path.empty()) {
                wantedPaths[name].clear();  // not a picture that warms: never tried again
                continue;
            }
            size_t& size = wantedBytes[name];
            if (size == 0) size = pixelBytesOf(path);
            if (bytes > 0 && bytes + size > kWarmBudgetBytes) break;  // once the room has taken some
            bytes += begin(name, path);
            ++decoding;
        }
    }

    // TextureCache::Supplier
    Texture2D* take(const std::string& fileName) override {
        auto it = warm.find(fileName);
        if (it == warm.end()) {
            // Wanted but not begun (the warm budget was spent): begin it now,
            // so the build still does not wait for it.
            if (!wantedPaths.count(fileName)) return nullptr;
            std::string path = warmablePath(fileName);
            if (path.empty()) return nullptr;
            it = warm.emplace(fileName, std::make_shared<Warm>(path, 0)).first;
        }
        std::shared_ptr<Warm> taken = it->second;
        warm.erase(it);
        // The file must still be the one the search paths name.
        if (FileUtils::getInstance()->fullPathForFilename(fileName) != taken->path) return nullptr;
        if (taken->texture) {
            Texture2D* texture = taken->texture;  // the warm entry's reference passes to the cache
            taken->texture = nullptr;
            return texture;
        }
        // Still decoding: the header gives the size.
        int width = 0, height = 0;
        if (!isReady(taken->result) && Image::readPngSize(taken->path, width, height)) {
            handedOutLate.erase(std::remove_if(handedOutLate.begin(), handedOutLate.end(), isReady),
                                handedOutLate.end());
            handedOutLate.push_back(taken->result);
            return lateTexture(taken->result, taken->path, width, height);
        }
        std::shared_ptr<ImageDecodePool::Decoded> decoded;
        {
            FrameCosts::Timer timer(FrameCosts::kDecode);
            decoded = ImageDecodePool::instance().wait(taken->result);
        }
        // A failed decode goes the usual way, which logs it and gives the stand-in.
        if (!decoded->ok) return nullptr;
        return textureOf(*decoded, taken->path);
    }
    bool listed(const std::string& fileName) const override { return wantedPaths.count(fileName) > 0; }
    void dropped(const std::string& fileName) override {
        if (wantedPaths.count(fileName)) droppedByPurge.insert(fileName);
    }
    void forget(const std::string& fileName) override {
        warm.erase(fileName);
        wanted.erase(std::remove(wanted.begin(), wanted.end(), fileName), wanted.end());
        wantedFiles.erase(FileUtils::getInstance()->fullPathForFilename(fileName));
        wantedPaths.erase(fileName);
        wantedBytes.erase(fileName);
    }
};

TextureResidency::TextureResidency() : state_(new State()) { TextureCache::getInstance()->setSupplier(state_.get()); }

TextureResidency::~TextureResidency() { TextureCache::getInstance()->setSupplier(nullptr); }

TextureResidency* TextureResidency::getInstance() {
    static TextureResidency* residency = new TextureResidency();
    return residency;
}

size_t TextureResidency::warmCount() const { return state_->warm.size(); }

void TextureResidency::warmImages(const std::vector<std::string>& fileNames) {
    State& s = *state_;
    s.wanted = fileNames;
    s.droppedByPurge.clear();  // a new list: what it names comes in its order
    s.wantedPaths.clear();
    s.wantedFiles.clear();
    s.wantedBytes.clear();
    for (const std::string& name : fileNames) {
        std::string path = FileUtils::getInstance()->fullPathForFilename(name);
        if (!path.empty()) s.wantedFiles.insert(path);
        s.wantedPaths[name] = std::move(path);
    }
    // Those no longer wanted are dropped; a decode under way finishes unseen,
    // and one not begun is called off.
    for (auto it = s.warm.begin(); it != s.warm.end();) {
        if (s.wantedPaths.count(it->first)) {
            ++it;
            continue;
        }
        it->second->calledOff->store(true);
        it = s.warm.erase(it);
    }
    s.warmMore();
}

void TextureResidency::dropWarmImages() {
    State& s = *state_;
    s.warm.clear();
    s.handedOutLate.clear();
    s.wanted.clear();
    s.wantedPaths.clear();
    s.wantedFiles.clear();
    s.wantedBytes.clear();
    s.droppedByPurge.clear();
}

void TextureResidency::frameDrawn(const Frame& frame) {
    holdWarm(frame.changing);
    State& s = *state_;
    // A few frames into a scene change (past the frames that build the scene
    // and let go of the one before), what the scene coming in holds and is
    // still decoding leaves the idle class: there it would get no core while
    // the fade's frames are drawn, and the fade's second half would wait.
    if (s.held && ++s.framesSinceHold == kSettleFrames) {
        for (const ImageDecodePool::Result& result : s.handedOutLate)
            if (!isReady(result)) ImageDecodePool::instance().hurry(result);
        s.handedOutLate.clear();
    }
    if (frame.switched) s.framesSinceSwitch = 0;
    else if (s.framesSinceSwitch < kSettleFrames) ++s.framesSinceSwitch;
    const bool calm = frame.drawn && s.framesSinceSwitch >= kSettleFrames && !frame.nextPending;
    advanceWarm(calm, std::min(kUploadBudgetMs, kCalmFrameMs - frame.spentMs));
    if (frame.drawn) letGoOfUndrawn(frame.changing);
    if (frame.switched) TextureCache::getInstance()->removeTexturesOfReplacedScene();
}

void TextureResidency::holdWarm(bool held) {
    State& s = *state_;
    if (held == s.held) return;
    s.held = held;
    if (!held) return;  // the next advanceWarm warms on
    s.framesSinceHold = 0;
    // Pictures already on the GL side stay (the scene going out held them
    // too); decodes not uploaded yet are let go, and those not begun are
    // called off: they start again after the hold.
    for (auto it = s.warm.begin(); it != s.warm.end();) {
        if (!it->second->texture) {
            it->second->calledOff->store(true);
            it = s.warm.erase(it);
        } else {
            ++it;
        }
    }
}

size_t TextureResidency::letGoOfUndrawn(bool sceneChanging) {
    const unsigned long now = Texture2D::drawFrame();
    const unsigned long drawnBefore = sceneChanging ? now : (now > kUndrawnFrames ? now - kUndrawnFrames + 1 : 0);
    const std::set<std::string>& listedFiles = state_->wantedFiles;
    const size_t bytes = Texture2D::releaseUndrawnGLCopies(
        drawnBefore, [&listedFiles](const std::string& file) { return listedFiles.count(file) > 0; });
    if (bytes) STAGE_LOGD(kTag, "let go of %zu KB of GL copies not drawn lately", bytes / 1024);
    Texture2D::advanceDrawFrame();
    return bytes;
}

void TextureResidency::advanceWarm(bool upload, double budgetMs) {
    State& s = *state_;
    s.warmMore();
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
    for (Texture2D* texture : TextureCache::getInstance()->texturesReadyToUpload()) {
        flushOnce();
        {
            FrameCosts::Timer timer(FrameCosts::kWarm);
            texture->uploadAhead();
        }
        if (spent() >= budgetMs) return;
    }
    for (auto& kv : s.warm) {
        Warm& warm = *kv.second;
        if (warm.texture || !isReady(warm.result)) continue;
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

size_t TextureResidency::warmUploadedCount() const {
    size_t n = 0;
    for (const auto& kv : state_->warm) n += kv.second->texture && kv.second->texture->isUploaded() ? 1 : 0;
    return n;
}

}  // namespace stage
