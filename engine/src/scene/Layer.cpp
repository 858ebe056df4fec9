/*
 * Gives a node the size of the window and connects it to touch and keypad input. The flags hold
 * what the owner asked for, while actual registration with the dispatchers follows the running
 * state: onEnter registers, onExit unregisters, and a setter touches the dispatchers only while
 * the layer runs. A setting changed earlier therefore takes effect on the next onEnter.
 */
#include "stage/scene/Layer.h"

#include "stage/core/Director.h"
#include "stage/core/KeypadDispatcher.h"
#include "stage/core/TouchDispatcher.h"

namespace stage {

Layer* Layer::create() {
    Layer* layer = new Layer();
    layer->init();
    layer->autorelease();
    return layer;
}

Layer::Layer() {
    // The position places the lower-left corner, while rotation and scale still turn around the
    // centre given by the anchor.
    ignoreAnchorPointForPosition_ = true;
    anchorPoint_ = Point(0.5f, 0.5f);
}

Layer::~Layer() {
    // A layer freed while registered (removed without exit) must not stay
    // behind in the dispatchers.
    Director* director = Director::getInstance();
    director->getTouchDispatcher()->removeDelegate(static_cast<TargetedTouchDelegate*>(this));
    director->getTouchDispatcher()->removeDelegate(static_cast<StandardTouchDelegate*>(this));
    director->getKeypadDispatcher()->removeDelegate(this);
}

bool Layer::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

void Layer::registerWithTouchDispatcher() {
    TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
    if (touchMode_ == TouchMode::OneByOne) {
        dispatcher->addTargetedDelegate(this, touchPriority_, swallowsTouches_);
    } else {
        dispatcher->addStandardDelegate(this, touchPriority_);
    }
}

void Layer::unregisterFromTouchDispatcher() {
    TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
    // Both kinds are removed because touchMode_ may have changed since registration and no longer
    // tells which one was used. The casts choose between the removeDelegate overloads.
    dispatcher->removeDelegate(static_cast<TargetedTouchDelegate*>(this));
    dispatcher->removeDelegate(static_cast<StandardTouchDelegate*>(this));
}

void Layer::refreshTouchRegistration() {
    // When not running there is nothing registered to replace; onEnter will read the new values.
    if (!running_ || !touchEnabled_) return;
    unregisterFromTouchDispatcher();
    registerWithTouchDispatcher();
}

void Layer::setTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled) return;
    touchEnabled_ = enabled;
    // The flag is already stored, so a layer outside the running scene is registered later by
    // onEnter.
    if (!running_) return;
    if (enabled) {
        registerWithTouchDispatcher();
    } else {
        unregisterFromTouchDispatcher();
    }
}

void Layer::setTouchMode(TouchMode mode) {
    if (touchMode_ == mode) return;
    touchMode_ = mode;
    refreshTouchRegistration();
}

void Layer::setTouchPriority(int priority) {
    if (touchPriority_ == priority) return;
    touchPriority_ = priority;
    refreshTouchRegistration();
}

void Layer::setSwallowsTouches(bool swallows) {
    if (swallowsTouches_ == swallows) return;
    swallowsTouches_ = swallows;
    refreshTouchRegistration();
}

void Layer::setKeypadEnabled(bool enabled) {
    if (keypadEnabled_ == enabled) return;
    keypadEnabled_ = enabled;
    if (!running_) return;
    KeypadDispatcher* keypad = Director::getInstance()->getKeypadDispatcher();
    if (enabled) {
        keypad->addDelegate(this);
    } else {
        keypad->removeDelegate(this);
    }
}

void Layer::onEnter() {
    // Runs before Node::onEnter, so this layer is registered ahead of the layers among its
    // children.
    if (touchEnabled_) registerWithTouchDispatcher();
    Node::onEnter();
    if (keypadEnabled_) Director::getInstance()->getKeypadDispatcher()->addDelegate(this);
}

void Layer::onExit() {
    if (touchEnabled_) unregisterFromTouchDispatcher();
    if (keypadEnabled_) Director::getInstance()->getKeypadDispatcher()->removeDelegate(this);
    Node::onExit();
}

}  // namespace stage
