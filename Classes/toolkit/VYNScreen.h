#pragma once
// The base of every screen.
//
// Who calls it: a screen derives from it with its own class,
//   class HelloWorld : public VYNScreen<HelloWorld> { ... bool init() override; ... };
// and gets the static pair every screen has: create() (tests and alerts use
// it) and scene() (the routes and the screen directory use it). The screen's
// init() calls VYNScreen::init() first and then builds all its nodes.
//
// While the screen runs:
// - the touch callbacks store the first touch's point (storeLocation); the
//   defaults here only store it, so a screen overrides just the callbacks it
//   acts on and calls storeLocation first;
// - a touch ends in one of two ways, and the base tells them apart for every
//   screen: a finger lifted calls fingerLifted (what only a lift does, such
//   as a button drawn on the layer opening its screen) and then gestureEnded;
//   a touch the system takes away (the app going to the background) calls
//   gestureEnded only. gestureEnded is where what is carried goes back and
//   what follows the finger stops, so no screen leaves a gesture hanging and
//   none opens anything on a cancel;
// - the screen leaves through leaveTo(route), the only scene change a screen
//   makes. The first call builds the next scene and replaces the running one;
//   every later call (a second button, the back key, a timer in the same
//   frame) does nothing, so a screen never builds two next screens.

#include <new>

#include "VYNNavigation.h"
#include "stage/base/Geometry.h"
#include "stage/base/Log.h"
#include "stage/core/Touch.h"
#include "stage/scene/Layer.h"
#include "stage/scene/Scene.h"

// A function that builds the scene of the next screen (a route, or a
// screen's own scene()).
using VYNSceneFactory = stage::Scene* (*)();

template <class Screen>
class VYNScreen : public stage::Layer {
public:
    // Null when the build fails; otherwise autoreleased.
    static Screen* create() {
        Screen* layer = new (std::nothrow) Screen();
        if (layer && layer->init()) {
            layer->autorelease();
            return layer;
        }
        delete layer;
        return nullptr;
    }

    // A new scene holding a new screen as its only child (autoreleased). When
    // the screen cannot be built the scene stays empty and the failure is
    // logged, so the game goes on to a blank scene instead of stopping.
    static stage::Scene* scene() {
        stage::Scene* scene = stage::Scene::create();
        Screen* layer = Screen::create();
        if (layer) {
            scene->addChild(layer);
        } else {
            STAGE_LOGE("VYNScreen", "a screen could not be built; its scene stays empty");
        }
        return scene;
    }

    void touchesBegan(const stage::TouchSet& touches) override { storeLocation(touches); }
    void touchesMoved(const stage::TouchSet& touches) override { storeLocation(touches); }
    void touchesEnded(const stage::TouchSet& touches) final {
        storeLocation(touches);
        fingerLifted(touches);
        gestureEnded(touches);
    }
    void touchesCancelled(const stage::TouchSet& touches) final {
        storeLocation(touches);
        gestureEnded(touches);
    }

    // The last stored touch point.
    const stage::Point& fetchLocation() const { return location_; }
    // True once the screen has asked for its scene change.
    bool fetchLeaving() const { return leaving_; }

protected:
    // What only a lifted finger does; the touch point is stored.
    virtual void fingerLifted(const stage::TouchSet& /*touches*/) {}
    // The end of the touch's gesture, lifted or cancelled: what is carried
    // goes back, what follows the finger stops. The touch point is stored.
    virtual void gestureEnded(const stage::TouchSet& /*touches*/) {}

    // Stores the first touch's point in this layer's own space: the same as
    // design points, and still under the finger while the host squeezes the
    // view. An empty set keeps the last point.
    void storeLocation(const stage::TouchSet& touches) {
        if (touches.empty()) return;
        location_ = convertToNodeSpace(touches.front()->getLocation());
    }

    // Replaces the running scene with the one `next` builds, once per screen;
    // false (and nothing built) when the screen is already leaving.
    bool leaveTo(VYNSceneFactory next) {
        if (!beginLeaving(next)) return false;
        VYNNavigation::presentView(next());
        return true;
    }
    // The same through the transition `transition` (a VYNTransition value)
    // lasting `duration` seconds.
    bool leaveTo(VYNSceneFactory next, int transition, float duration) {
        if (!beginLeaving(next)) return false;
        VYNNavigation::presentView(next(), transition, duration);
        return true;
    }

    // Last touch point, design points in this layer's space.
    stage::Point location_;

private:
    bool beginLeaving(VYNSceneFactory next) {
        if (leaving_) return false;
        if (!next) {
            STAGE_LOGE("VYNScreen", "leaveTo without a route; the screen stays");
            return false;
        }
        leaving_ = true;
        return true;
    }

    bool leaving_ = false;
};
