#include "VYNSnapshot.h"

#include <future>
#include <utility>
#include <vector>

#include "VYNLayout.h"
#include "stage/base/Log.h"
#include "stage/base/Ref.h"
#include "stage/core/Scheduler.h"
#include "stage/core/Director.h"
#include "stage/render/Renderer.h"
#include "stage/scene/RenderTexture.h"
#include "stage/scene/Scene.h"

namespace {
const char* kTag = "VYNSnapshot";
}

namespace {

// Draws `node` into a new window-sized render texture (autoreleased) with
// the frame's pixels per point, the host's squeeze undone; null, logged,
// when there is none.
stage::RenderTexture* drawn(stage::Node* node, const std::string& fileName) {
    if (!node) {
        STAGE_LOGE(kTag, "no node to draw; %s not saved", fileName.c_str());
        return nullptr;
    }
    const VYNLayout layout;
    const stage::Size& win = layout.window();
    stage::RenderTexture* texture = stage::RenderTexture::create(win.width, win.height, VYNLayout::pixelsPerPoint());
    if (!texture) {
        STAGE_LOGE(kTag, "no render texture of %.0f x %.0f; %s not saved", win.width, win.height, fileName.c_str());
        return nullptr;
    }
    texture->setPosition(layout.point(VYNLayout::kWidth * 0.5f, VYNLayout::kHeight * 0.5f));

    stage::Scene* running = stage::Director::getInstance()->getRunningScene();
    const float runningScaleY = running ? running->getScaleY() : 1.0f;
    if (running) running->setScaleY(1.0f);
    if (stage::Renderer::current()) {
        texture->begin();
        texture->visitNode(node);
        texture->end();
    }
    if (running) running->setScaleY(runningScaleY);
    return texture;
}

// The saves finishing on workers, each waited for from the frame after it
// on, once a frame, on the engine's thread, through the director's
// scheduler. One object for all of them, made once and kept, is the
// scheduler's target.
class SaveWaits : public stage::Ref {
public:
    static SaveWaits& instance() {
        static SaveWaits* waits = new SaveWaits();
        return *waits;
    }

    void add(std::shared_future<bool> saved, const std::string& fileName, std::function<void(bool)> done) {
        stage::Director* director = stage::Director::getInstance();
        pending_.push_back(Pending{std::move(saved), fileName, std::move(done), director->getTotalFrames()});
        // Scheduled again after a purge of the scheduler; else already there.
        director->getScheduler()->scheduleUpdate(this, 0, false, [this](float) { poll(); });
    }

private:
    struct Pending {
        std::shared_future<bool> saved;
        std::string fileName;
        std::function<void(bool)> done;
        unsigned long frame;  // the frame of the save
    };

    void poll() {
        const unsigned long now = stage::Director::getInstance()->getTotalFrames();
        std::vector<Pending> due;
        for (auto it = pending_.begin(); it != pending_.end();) {
            // Never in the frame of the save: that frame's cost is the drawing.
            if (it->frame == now) {
                ++it;
                continue;
            }
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        }
        if (pending_.empty()) stage::Director::getInstance()->getScheduler()->unscheduleUpdate(this);
        for (Pending& p : due) {
            // Normally done by now; else the rest of the write is waited for here.
            const bool ok = p.saved.get();
            if (!ok) STAGE_LOGE(kTag, "%s could not be saved", p.fileName.c_str());
            if (p.done) p.done(ok);
        }
    }

    std::vector<Pending> pending_;
};

}  // namespace

bool VYNSnapshot::save(stage::Node* node, const std::string& fileName) {
    stage::RenderTexture* texture = drawn(node, fileName);
    if (!texture) return false;
    if (!texture->saveToFile(fileName, false)) {
        STAGE_LOGE(kTag, "%s could not be saved", fileName.c_str());
        return false;
    }
    return true;
}

void VYNSnapshot::saveThen(stage::Node* node, const std::string& fileName, std::function<void(bool saved)> done) {
    stage::RenderTexture* texture = drawn(node, fileName);
    if (!texture) {
        if (done) done(false);
        return;
    }
    SaveWaits::instance().add(texture->saveToFileInBackground(fileName, false), fileName, std::move(done));
}
