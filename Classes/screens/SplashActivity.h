#pragma once
// The first scene: the splash picture with the play picture on it. On
// creation it asks the host for its cross-promotion. A touch that ends on
// the play picture starts the background music (it plays for the rest of
// the process) and opens the main menu; the back key opens the host's web
// view and the splash stays.

#include "VYNScreen.h"

class VYNImage;

class SplashActivity : public VYNScreen<SplashActivity> {
public:
    bool init() override;

    void fingerLifted(const stage::TouchSet& touches) override;
    void keyBackClicked() override;

private:
    VYNImage* splash_ = nullptr;
    VYNImage* play_ = nullptr;
};
