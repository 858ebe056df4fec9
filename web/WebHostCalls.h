#pragma once
// Plays the phone's Java host in the page. Every host call is logged, as the
// desktop's stand-in logs it. Ads, cross-promotion and analytics have no web
// counterpart: their log line is all they do. "SaveImageAndroidJNI" offers
// the named picture from the writable directory through the browser's share
// sheet where it has one, and as a download otherwise; on the next frame the
// game hears saveShareCallback, as from a host whose share sheet closed.

#include <string>

class WebHostCalls {
public:
    // Takes every host call the game makes from now on.
    void install();
    // Call before every frame: delivers the callback that is due.
    void beforeFrame();

private:
    void share(const std::string& name);

    bool shareDone_ = false;
};
