#pragma once
// The first scene: the splash picture with the play picture on it. On
// creation it asks the host for its cross-promotion; the back key opens the
// host's web view.

#include "stage/base/Geometry.h"
#include "stage/scene/Layer.h"

namespace stage {
class Scene;
class Sprite;
}  // namespace stage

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
    stage::Sprite* splash_ = nullptr;
    stage::Sprite* play_ = nullptr;
    // Stretch factors of full-screen art: W / 768 and H / 1024.
    float scaleX_ = 0.0f;
    float scaleY_ = 0.0f;
};
