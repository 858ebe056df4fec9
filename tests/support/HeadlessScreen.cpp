/*
 * Lets tests render into an off-screen 320 × 480 GL context and read the pixels back. Each start()
 * puts a new renderer on the shared context and hands it to the director; stop() has to follow,
 * since the director holds a plain pointer to it.
 */
#include "stage_test/HeadlessScreen.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "stage/base/AutoreleasePool.h"
#include "stage/core/Director.h"
#include "stage/render/GLContext.h"
#include "stage/render/TextureCache.h"
#include "stage/render/TextureResidency.h"

namespace stage::testing {

namespace {

// Created once and released from its owner, so it lasts for the whole process; a failed creation
// is not tried again.
GLContext* sharedContext() {
    static GLContext* context = GLContext::createHeadless(320, 480).release();
    return context;
}

}  // namespace

bool HeadlessScreen::glRequired() {
    const char* ci = std::getenv("CI");
    return ci && std::string(ci) == "true";
}

bool HeadlessScreen::start() {
    context_ = sharedContext();
    if (!context_ || !context_->isValid() || !context_->makeCurrent()) return false;
    renderer_ = std::make_unique<Renderer>();
    renderer_->setFrameSize(context_->width(), context_->height());
    renderer_->setScreenFramebuffer(context_->screenFramebuffer());
    Director::getInstance()->setRenderer(renderer_.get());
    return true;
}

void HeadlessScreen::stop() {
    Director* director = Director::getInstance();
    director->setRenderer(nullptr);
    director->reset();
    TextureCache::getInstance()->removeAllTextures();
    TextureResidency::getInstance()->dropWarmImages();
    // Textures and pooled objects go before the renderer does.
    AutoreleasePool::current()->drain();
    renderer_.reset();
}

Image HeadlessScreen::read() {
    Image image;
    if (renderer_) renderer_->readScreen(image);
    return image;
}

// Compares red, green and blue; alpha is ignored. The point must lie inside both images.
int HeadlessScreen::channelDifference(const Image& a, const Image& b, int x, int y) {
    const uint8_t* p = a.pixelAt(x, y);
    const uint8_t* q = b.pixelAt(x, y);
    int worst = 0;
    for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(p[c] - q[c]));
    return worst;
}

}  // namespace stage::testing
