#include "SplashActivity.h"

#include "VYNImage.h"
#include "VYNLayout.h"
#include "VYNRoutes.h"
#include "VYNSound.h"
#include "demoClass.h"
#include "stage/base/Log.h"

namespace {
const char* kTag = "SplashActivity";
}

bool SplashActivity::init() {
    if (!VYNScreen::init()) return false;
    setKeypadEnabled(true);
    setTouchEnabled(true);

    const VYNLayout layout;
    const stage::Size& win = layout.window();

    demoClass::VYNPromotion_ShowMoreButton();
    demoClass::VYNPromotion_ShowHomeScreenPopup(true);

    // (155, 240): a little left of centre, as the picture was drawn.
    splash_ = VYNImage::imageAdd(this, "splash_plomik_portarit.png", win.width * 0.5f - 5, win.height * 0.5f);
    layout.applyFit(splash_, VYNFit::stretched());

    // (165.83, 73.75): the height follows the window width, so the picture
    // sits 73.75 points above the bottom edge.
    play_ = VYNImage::imageAdd(this, "play_portrait.png", layout.x(398), 236 * win.width / 1024);
    layout.applyFit(play_, VYNFit::stretched());
    return true;
}

// Only where the finger is lifted counts: a touch may begin anywhere.
void SplashActivity::fingerLifted(const stage::TouchSet&) {
    if (!fetchLeaving() && play_->boundingBox().containsPoint(location_)) {
        // The music is never stopped by the game; later screens only change
        // its volume.
        VYNSound::playMusic("BG.mp3", true);
        VYNSound::applyMusicVolume(0.8f);
        leaveTo(VYNRoutes::mainMenu);
        STAGE_LOGD(kTag, "method called");
    }
    STAGE_LOGD(kTag, "ccp(POSX*%2.0f,POSY*%2.0f)", location_.x, location_.y);
}

void SplashActivity::keyBackClicked() {
    STAGE_LOGD(kTag, "Open Web View......");
    demoClass::Open_Web_View();
}
