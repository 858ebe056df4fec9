#pragma once
// The game's own message box: a dimmed red background, a body that pops in,
// a title, a wrapped message and two buttons. Each button calls a method of
// the caller's target, with the target itself as the argument, and then
// removes the alert. The caller adds the alert to a scene; it sits at the
// window centre. The alert takes no touches of its own: touches outside its
// buttons reach whatever lies behind it.

#include <string>

#include "stage/base/Callbacks.h"
#include "stage/scene/Layer.h"

namespace stage {
class Label;
class Ref;
}  // namespace stage

class VYNButton;
class VYNButtonImage;
class VYNImage;

class AlertView : public stage::Layer {
public:
    // Released at the end of the frame unless added to a parent; null when
    // the build fails.
    static AlertView* create(const std::string& title, const std::string& message,
                             const std::string& firstButtonText, const std::string& secondButtonText,
                             stage::Ref* target, stage::CallFuncOSelector firstMethod,
                             stage::CallFuncOSelector secondMethod);
    // The same taking methods of the target's own class, e.g.
    // create(..., this, &Phase1::Alert_Yes, &Phase1::Alert_No).
    template <typename C>
    static AlertView* create(const std::string& title, const std::string& message,
                             const std::string& firstButtonText, const std::string& secondButtonText, C* target,
                             void (C::*firstMethod)(stage::Ref*), void (C::*secondMethod)(stage::Ref*)) {
        return create(title, message, firstButtonText, secondButtonText, target,
                      static_cast<stage::CallFuncOSelector>(firstMethod),
                      static_cast<stage::CallFuncOSelector>(secondMethod));
    }

    // The layer's own init() stays visible beside this one.
    using stage::Layer::init;
    bool init(const std::string& title, const std::string& message, const std::string& firstButtonText,
              const std::string& secondButtonText, stage::Ref* target, stage::CallFuncOSelector firstMethod,
              stage::CallFuncOSelector secondMethod);

    void Button1_Action(stage::Ref* sender);
    void Button2_Action(stage::Ref* sender);
    // Does nothing: a method to pass for a button that only closes the alert
    // (with an alert as the target).
    void blank(stage::Ref* sender = nullptr);

private:
    // Calls `method` on the target, then removes the alert. The removal
    // stops any other press's sequence queued in the same frame.
    void closeWith(stage::CallFuncOSelector method);

    stage::Ref* target_ = nullptr;
    stage::CallFuncOSelector firstMethod_ = nullptr;
    stage::CallFuncOSelector secondMethod_ = nullptr;

    VYNImage* background_ = nullptr;
    VYNImage* body_ = nullptr;
    VYNButtonImage* button1_ = nullptr;
    VYNButtonImage* button2_ = nullptr;
    VYNButton* buttons_ = nullptr;
    stage::Label* title_ = nullptr;
    stage::Label* message_ = nullptr;
};
