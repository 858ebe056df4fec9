#include "Phase1.h"

#include <new>

#include "demoClass.h"
#include "stage/scene/Scene.h"

Phase1* Phase1::create() {
    Phase1* layer = new (std::nothrow) Phase1();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

stage::Scene* Phase1::scene() {
    stage::Scene* scene = stage::Scene::create();
    scene->addChild(Phase1::create());
    return scene;
}

bool Phase1::init() {
    if (!Layer::init()) return false;
    demoClass::VYNPromotion_ShowHomeScreenPopup(false);
    demoClass::VYNPromotion_HideMoreButton();
    return true;
}
