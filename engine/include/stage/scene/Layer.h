#pragma once
// A full-window node that can take touches and the back key. Its content
// size is the window size; its position names its bottom-left corner.
//
// Touch: with touch enabled, the layer registers with the director's touch
// dispatcher while it is running (and unregisters on exit). In the default
// all-at-once mode it is a standard delegate and gets touch sets; in
// one-by-one mode it is a targeted delegate with its priority and swallow
// flag. Subclasses that need another registration override
// `registerWithTouchDispatcher`.
//
// Keypad: with the keypad enabled the layer receives the back key while it
// is running.

#include "stage/core/KeypadDelegate.h"
#include "stage/core/StandardTouchDelegate.h"
#include "stage/core/TargetedTouchDelegate.h"
#include "stage/scene/Node.h"

namespace stage {

class Layer : public Node, public TargetedTouchDelegate, public StandardTouchDelegate, public KeypadDelegate {
public:
    enum class TouchMode { AllAtOnce, OneByOne };

    // Autoreleased.
    static Layer* create();

    Layer();
    ~Layer() override;
    bool init() override;

    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchMode(TouchMode mode);
    TouchMode getTouchMode() const { return touchMode_; }
    void setTouchPriority(int priority);
    int getTouchPriority() const { return touchPriority_; }
    void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return swallowsTouches_; }
    // Registers this layer with the director's touch dispatcher according to
    // mode, priority and swallow flag.
    virtual void registerWithTouchDispatcher();
    void unregisterFromTouchDispatcher();

    virtual void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return keypadEnabled_; }

    void onEnter() override;
    void onExit() override;

private:
    void refreshTouchRegistration();

    bool touchEnabled_ = false;
    bool keypadEnabled_ = false;
    bool swallowsTouches_ = true;
    TouchMode touchMode_ = TouchMode::AllAtOnce;
    int touchPriority_ = 0;
};

}  // namespace stage
