#pragma once
// The first scene: the splash picture with the play picture on it. On
// creation it asks the host for its cross-promotion. A touch that ends on
// the play picture starts the background music (it plays for the rest of
// the process) and opens the main menu; the back key opens the host's web
// view and the splash stays.

#include "stage/base/Geometry.h"
#include "stage/scene/Layer.h"

namespace stage {
class Scene;
}  // namespace stage

class VYNImage;

class SplashActivity : public stage::Layer {
public:
    // Null when the build fails; otherwise autoreleased.
    static SplashActivity* create();
    // A new scene holding a new splash layer as its only child.
    static stage::Scene* scene();

    bool init() override;

    void touchesBegan(const stage::TouchSet& touches) override;
    void touchesMoved(const stage::TouchSet& touches) override;
    void touchesEnded(const stage::TouchSet& touches) override;
    void keyBackClicked() override;

private:
    void storeLocation(const stage::TouchSet& touches);

    // Last touch point, design points in this layer's space.
    stage::Point location_;
    stage::Size winSize_;
    VYNImage* splash_ = nullptr;
    VYNImage* play_ = nullptr;
    // Set once the main menu has been asked for: a second touch ending on
    // the play picture in the same frame must not build a second one.
    bool leaving_ = false;
    // Stretch factors of full-screen art: W / 768 and H / 1024.
    float scaleX_ = 0.0f;
    float scaleY_ = 0.0f;
};
