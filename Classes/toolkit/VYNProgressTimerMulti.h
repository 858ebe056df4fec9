#pragma once
// A progress timer whose picture follows the percentage: each state names a
// percentage range and a picture. Setting a percentage outside the range in
// use looks for the states whose range holds it; among overlapping states the
// one added last wins. While the percentage stays inside the range in use the
// picture never changes, even if a later state also covers it.

#include <map>
#include <string>

#include "stage/scene/ProgressTimer.h"

namespace stage {
class Sprite;
}

class VYNProgressTimerMulti : public stage::ProgressTimer {
public:
    struct State {
        stage::Sprite* sprite = nullptr;  // retained by the timer
        float low = 0.0f;
        float high = 0.0f;
    };

    // Autoreleased; an empty radial timer with no state.
    static VYNProgressTimerMulti* create();

    VYNProgressTimerMulti();
    ~VYNProgressTimerMulti() override;

    // Adds a state showing `picture` at `opacity` (0..255) for percentages in
    // [low, high]; keys count up from 0. The first state becomes the one in
    // use and gives the timer its picture.
    void addState(float low, float high, const std::string& picture, int opacity);
    void addState(float low, float high, const std::string& picture);

    // Picks the state for `percentage` (see above), then sets it as the
    // engine's timer does (clamped to 0..100).
    void setPercentage(float percentage) override;

    int fetchCurrentKey() const { return currentKey_; }
    float fetchCurrentLow() const { return currentLow_; }
    float fetchCurrentHigh() const { return currentHigh_; }
    const std::map<int, State>& fetchStates() const { return states_; }

private:
    std::map<int, State> states_;
    int currentKey_ = -1;
    float currentLow_ = -1.0f;
    float currentHigh_ = -1.0f;
};
