/*
 * Keeps a table of percentage ranges with retained sprites and swaps the timer's sprite when a new
 * percentage leaves the range in use. The first addState call fills the current key and range,
 * which setPercentage then tests and updates.
 */
#include "VYNProgressTimerMulti.h"

#include <new>

#include "stage/scene/Sprite.h"

VYNProgressTimerMulti* VYNProgressTimerMulti::create() {
    VYNProgressTimerMulti* timer = new (std::nothrow) VYNProgressTimerMulti();
    if (timer && timer->initWithSprite(nullptr)) {
        timer->autorelease();
        return timer;
    }
    // Deleting null does nothing, so a failed allocation and a failed init share this path.
    delete timer;
    return nullptr;
}

VYNProgressTimerMulti::VYNProgressTimerMulti() = default;

VYNProgressTimerMulti::~VYNProgressTimerMulti() {
    for (auto& entry : states_) {
        // Balances the retain in addState.
        if (entry.second.sprite) entry.second.sprite->release();
    }
}

void VYNProgressTimerMulti::addState(float low, float high, const std::string& picture) {
    addState(low, high, picture, 255);
}

void VYNProgressTimerMulti::addState(float low, float high, const std::string& picture, int opacity) {
    State state;
    state.sprite = stage::Sprite::create(picture);
    state.sprite->setOpacity(static_cast<uint8_t>(opacity));
    state.sprite->retain();
    state.low = low;
    state.high = high;
    // States are never removed, so the size is the next free key.
    const int key = static_cast<int>(states_.size());
    states_[key] = state;

    if (currentKey_ == -1) {
        currentKey_ = key;
        currentLow_ = low;
        currentHigh_ = high;
        // The timer draws its own sprite of the picture, at the same opacity.
        stage::Sprite* shown = stage::Sprite::create(picture);
        shown->setOpacity(static_cast<uint8_t>(opacity));
        initWithSprite(shown);
    }
}

void VYNProgressTimerMulti::setPercentage(float percentage) {
    // Both ends belong to the range: with [0, 50] in use and [50, 100] added, 50 keeps the first
    // picture and 51 switches. When no range matches, the picture and current range stay.
    if (percentage < currentLow_ || percentage > currentHigh_) {
        // Later keys overwrite earlier ones, so the last matching state wins.
        for (const auto& entry : states_) {
            const State& state = entry.second;
            if (state.low <= percentage && percentage <= state.high) {
                currentKey_ = entry.first;
                currentLow_ = state.low;
                currentHigh_ = state.high;
                setSprite(state.sprite);
            }
        }
    }
    ProgressTimer::setPercentage(percentage);
}
