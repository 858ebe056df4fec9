#pragma once
// A layer of menu items that takes single touches at priority -128 (ahead of
// ordinary layers) and swallows the touches it takes. A touch is taken only
// while the menu is waiting, visible, enabled and every ancestor is visible,
// and only when it lands on an item (the first enabled, visible item whose
// rectangle holds the point, in child order). The tracked item is selected
// while the finger is on it and activated when the touch ends on it.
//
// A derived menu keeps this tracking and changes only what it must: when a
// lifted touch fires its item (firesOnRelease), firing at another moment
// (activateNow), and the wording of the failed checks (setStateChecks).
//
// A new menu sits at the window centre and its items are placed relative to
// that point. Opacity and colour pass to every item.

#include <vector>

#include "stage/scene/Layer.h"

namespace stage {

class Array;
class MenuItem;

class Menu : public Layer {
public:
    static constexpr int HANDLER_PRIORITY = -128;
    enum class State { Waiting, TrackingTouch };

    // Autoreleased. The variadic form ends at the first null.
    static Menu* create();
    static Menu* create(MenuItem* first, ...);
    static Menu* createWithItem(MenuItem* item);
    static Menu* createWithArray(Array* items);
    static Menu* createWithItems(const std::vector<MenuItem*>& items);

    Menu();
    bool init() override;
    bool initWithItems(const std::vector<MenuItem*>& items);

    void addChild(Node* child) override;
    void addChild(Node* child, int zOrder) override;
    void addChild(Node* child, int zOrder, int tag) override;

    // Rows / columns centred on the menu's origin; each item's extent is its
    // content size times its scale, with `padding` points between items.
    void alignItemsVertically() { alignItemsVerticallyWithPadding(5.f); }
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(5.f); }
    void alignItemsHorizontallyWithPadding(float padding);

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    State getState() const { return state_; }
    MenuItem* getSelectedItem() const { return selectedItem_; }

    void setOpacity(uint8_t opacity) override;
    void setColor(const Color3B& color) override;

    void registerWithTouchDispatcher() override;
    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    void onExit() override;
    void removeChild(Node* child, bool cleanup = true) override;

protected:
    // The failed checks a move, end or cancel reports when no touch is being
    // tracked (the engine menu's: "[Menu touchMoved] -- invalid state", ...).
    struct StateChecks {
        const char* moved;
        const char* ended;
        const char* cancelled;
    };
    void setStateChecks(const StateChecks& checks) { checks_ = checks; }
    // Asked as a touch ends on the tracked item, just before the item would
    // fire (already unselected, the menu waiting again): false keeps it from
    // firing. The engine menu fires every item a finger is lifted on.
    virtual bool firesOnRelease(Touch* touch, MenuItem* item);
    // Fires `item` at once; the callback may change scenes or take this menu
    // or the item down, so both are held until it returns.
    void activateNow(MenuItem* item);

    // Whether this menu may take a new touch: waiting, visible, enabled and
    // all ancestors visible.
    bool canTakeTouch() const;
    // The first enabled, visible item under the touch; null when none.
    MenuItem* itemForTouch(Touch* touch) const;

    State state_ = State::Waiting;
    MenuItem* selectedItem_ = nullptr;
    bool enabled_ = true;

private:
    StateChecks checks_{"[Menu touchMoved] -- invalid state", "[Menu touchEnded] -- invalid state",
                        "[Menu touchCancelled] -- invalid state"};
};

}  // namespace stage
