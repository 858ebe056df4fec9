#include "stage_test/HeadlessScreen.h"

#include "stage/base/AutoreleasePool.h"
#include "stage/core/Director.h"
#include "stage/render/GLContext.h"
#include "stage/render/TextureCache.h"

namespace stage::testing {

namespace {

GLContext* sharedContext() {
    static GLContext* context = GLContext::createHeadless(320, 480).release();
    return context;
}

}  // namespace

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
    AutoreleasePool::current()->drain();
    renderer_.reset();
}

Image HeadlessScreen::read() {
    Image image;
    if (renderer_) renderer_->readScreen(image);
    return image;
}

}  // namespace stage::testing
