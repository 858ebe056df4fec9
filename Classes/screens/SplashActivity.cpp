#include "SplashActivity.h"

#include <new>

#include "demoClass.h"
#include "stage/base/Log.h"
#include "stage/core/Director.h"
#include "stage/core/Touch.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Sprite.h"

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

    splash_ = stage::Sprite::create("splash_plomik_portarit.png");
    splash_->setPosition(winSize_.width * 0.5f - 5, winSize_.height * 0.5f);
    splash_->setScale(scaleX_, scaleY_);
    addChild(splash_, 0);

    // The height follows the window width: 73.75 points above the bottom.
    play_ = stage::Sprite::create("play_portrait.png");
    play_->setPosition(398 * winSize_.width / 768, 236 * winSize_.width / 1024);
    play_->setScale(scaleX_, scaleY_);
    addChild(play_, 0);
    return true;
}

void SplashActivity::storeLocation(const stage::TouchSet& touches) {
    if (touches.empty()) return;
    location_ = convertToNodeSpace(touches.front()->getLocation());
}

void SplashActivity::touchesBegan(const stage::TouchSet& touches) { storeLocation(touches); }

void SplashActivity::touchesMoved(const stage::TouchSet& touches) { storeLocation(touches); }

void SplashActivity::touchesEnded(const stage::TouchSet& touches) {
    storeLocation(touches);
    STAGE_LOGD(kTag, "ccp(POSX*%2.0f,POSY*%2.0f)", location_.x, location_.y);
}

void SplashActivity::keyBackClicked() {
    STAGE_LOGD(kTag, "Open Web View......");
    demoClass::Open_Web_View();
}
