#include "SplashActivity.h"

#include <new>

#include "HelloWorld.h"
#include "VYNImage.h"
#include "VYNNavigation.h"
#include "VYNSound.h"
#include "demoClass.h"
#include "stage/base/Log.h"
#include "stage/core/Director.h"
#include "stage/core/Touch.h"
#include "stage/scene/Scene.h"

namespace {
const char* kTag = "SplashActivity";
}

SplashActivity* SplashActivity::create() {
    SplashActivity* layer = new (std::nothrow) SplashActivity();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

stage::Scene* SplashActivity::scene() {
    stage::Scene* scene = stage::Scene::create();
    scene->addChild(SplashActivity::create());
    return scene;
}

bool SplashActivity::init() {
    if (!Layer::init()) return false;
    setKeypadEnabled(true);
    setTouchEnabled(true);

    winSize_ = stage::Director::getInstance()->getWinSize();
    scaleX_ = winSize_.width / 768;
    scaleY_ = winSize_.height / 1024;

    demoClass::VYNPromotion_ShowMoreButton();
    demoClass::VYNPromotion_ShowHomeScreenPopup(true);

    // (155, 240): a little left of centre, as the picture was drawn.
    splash_ = VYNImage::imageAdd(this, "splash_plomik_portarit.png", winSize_.width * 0.5f - 5,
                                 winSize_.height * 0.5f);
    splash_->applyScaleX(scaleX_);
    splash_->applyScaleY(scaleY_);

    // (165.83, 73.75): the height follows the window width, so the picture
    // sits 73.75 points above the bottom edge.
    play_ = VYNImage::imageAdd(this, "play_portrait.png", 398 * winSize_.width / 768, 236 * winSize_.width / 1024);
    play_->applyScaleX(scaleX_);
    play_->applyScaleY(scaleY_);
    return true;
}

void SplashActivity::storeLocation(const stage::TouchSet& touches) {
    if (touches.empty()) return;
    location_ = convertToNodeSpace(touches.front()->getLocation());
}

void SplashActivity::touchesBegan(const stage::TouchSet& touches) { storeLocation(touches); }

void SplashActivity::touchesMoved(const stage::TouchSet& touches) { storeLocation(touches); }

// Only where the finger is lifted counts: a touch may begin anywhere.
void SplashActivity::touchesEnded(const stage::TouchSet& touches) {
    storeLocation(touches);
    if (!leaving_ && play_->boundingBox().containsPoint(location_)) {
        leaving_ = true;
        // The music is never stopped by the game; later screens only change
        // its volume.
        VYNSound::playMusic("BG.mp3", true);
        VYNSound::applyMusicVolume(0.8f);
        VYNNavigation::presentView(HelloWorld::scene());
        STAGE_LOGD(kTag, "method called");
    }
    STAGE_LOGD(kTag, "ccp(POSX*%2.0f,POSY*%2.0f)", location_.x, location_.y);
}

void SplashActivity::keyBackClicked() {
    STAGE_LOGD(kTag, "Open Web View......");
    demoClass::Open_Web_View();
}
