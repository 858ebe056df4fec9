#pragma once
// Something a menu can activate: a target and a method called with the item
// as sender. An item can be enabled or disabled and is selected (highlighted)
// while a finger tracks it.

#include "stage/base/Callbacks.h"
#include "stage/scene/Node.h"

namespace stage {

class MenuItem : public Node {
public:
    // Autoreleased.
    static MenuItem* create(Ref* target = nullptr, MenuSelector selector = nullptr);

    MenuItem();
    bool initWithTarget(Ref* target, MenuSelector selector);

    // The item's area in its parent's space (position, anchor and content
    // size, unscaled), used for hit tests.
    Rect rect() const;

    // Calls the callback when the item is enabled.
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    void setTarget(Ref* target, MenuSelector selector);
    Ref* getTarget() const { return target_; }

protected:
    Ref* target_ = nullptr;  // not retained, like any callback target
    MenuSelector selector_ = nullptr;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace stage
