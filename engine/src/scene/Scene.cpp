/*
 * Makes autoreleased scenes that take the Director's window size when they are created, with the
 * anchor point in the middle.
 */
#include "stage/scene/Scene.h"

#include "stage/core/Director.h"

namespace stage {

Scene* Scene::create() {
    Scene* scene = new Scene();
    scene->init();
    scene->autorelease();
    return scene;
}

Scene::Scene() {
    ignoreAnchorPointForPosition_ = true;
    anchorPoint_ = Point(0.5f, 0.5f);
}

bool Scene::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

}  // namespace stage
