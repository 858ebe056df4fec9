#include "demoClass.h"

#include <cmath>
#include <cstdio>

#include "GameState.h"
#include "HostClasses.h"
#include "stage/action/ScaleTo.h"
#include "stage/base/Log.h"
#include "stage/core/Director.h"
#include "stage/platform/JniBridge.h"
#include "stage/platform/UserDefault.h"
#include "stage/scene/Scene.h"

using stage::JniBridge;

namespace {

// Scales closer than this are the same squeeze.
const float kSameScale = 1e-5f;
// The tag of the squeeze's scale action on the scene.
const int kSqueezeTag = 0x5ca1e;

void callVantoro(const char* method) {
    JniBridge::callStaticMethod(HostClasses::kVantoro, method, HostClasses::kReturnsVantoro);
}

}  // namespace

void demoClass::My_LanguageCodeIs(int code) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", code);
    JniBridge::callStaticMethod(HostClasses::kVantoro, "call_multilang", HostClasses::kTakesString,
                                {JniBridge::Arg::ofString(text)});
}

void demoClass::VYNPromotion_ShowMoreButton() { callVantoro("showMore"); }

void demoClass::VYNPromotion_HideMoreButton() { callVantoro("hideMore"); }

void demoClass::VYNPromotion_ShowHomeScreenPopup(bool onHomeScreen) {
    callVantoro(onHomeScreen ? "mainScreenTrue" : "mainScreenFalse");
}

void demoClass::Open_Web_View() { callVantoro("getInstance"); }

void demoClass::Open_Share_Sheet() {
    JniBridge::callStaticMethod(HostClasses::kAndroidJNI, "SaveImageAndroidJNI",
                                HostClasses::kTakesString,
                                {JniBridge::Arg::ofString("Image_Save.png")});
}

void demoClass::ShowFullScreenAd() {
    JniBridge::callStaticMethod(HostClasses::kActivity, "showInterstitialAd",
                                HostClasses::kTakesNothing);
}

void demoClass::ScaleMyView_Global() {
    const char* tag = "demoClass";
    stage::Director* director = stage::Director::getInstance();
    // Before the first frame the launch's scene is still waiting to be shown;
    // it is the one to squeeze.
    stage::Scene* scene = director->getRunningScene();
    if (!scene) scene = director->getNextScene();
    if (!scene) {
        STAGE_LOGW(tag, "no scene to scale yet; view scale %f ignored", ScalePixels);
        return;
    }

    stage::UserDefault* store = stage::UserDefault::getInstance();
    float ratio;
    if (store->getBoolForKey("Ad_Gravity_Bottom", false)) {
        // Banner at the bottom: keep the top edge.
        scene->setAnchorPoint(stage::Point(0.5f, 1.0f));
        ratio = static_cast<float>(static_cast<double>(ScalePixels) / 100.0 + 0.01);
    } else {
        STAGE_LOGD(tag, "Scale :e %f", ScalePixels);
        scene->setAnchorPoint(stage::Point(0.5f, 0.0f));
        ratio = static_cast<float>(std::fabs(-(static_cast<double>(ScalePixels) / 100.0) - 0.01));
    }
    // A fraction of the screen height: the game never grows past the full
    // height, whatever the host sends ("99" and above mean all of it).
    if (ratio > 1.0f) ratio = 1.0f;
    STAGE_LOGD(tag, "Scale : %f", ratio);

    // What is compared is the ratio asked last: the end of a squeeze still
    // under way (two callbacks in one frame: the second wins), else the
    // scale on screen. A finished squeeze can end a rounding step away from
    // its target (the scale action interpolates in float); that is the same
    // scale, not a new one. Neighbouring host values differ by 0.01.
    float asked = scene->getScaleY();
    if (auto* squeezing = dynamic_cast<stage::ScaleTo*>(scene->getActionByTag(kSqueezeTag))) {
        asked = squeezing->targetScaleY();
    }
    if (std::fabs(ratio - asked) > kSameScale) {
        scene->stopActionByTag(kSqueezeTag);
        stage::ScaleTo* squeeze = stage::ScaleTo::create(0.5f, 1.0f, ratio);
        squeeze->setTag(kSqueezeTag);
        scene->runAction(squeeze);
        store->setFloatForKey("Scale_Ratio", ratio);
        store->flush();
        STAGE_LOGD(tag, "Scale : %f", store->getFloatForKey("Scale_Ratio", 1.0f));
    }
}
