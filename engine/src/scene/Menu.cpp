/*
 * Lays out a set of MenuItem children and turns one touch at a time into a highlight and, on
 * release, an activation. The create functions all gather their items into a vector and end in
 * initWithItems, which sets up touch handling and centres the menu. From then on state_ and
 * selectedItem_ carry the gesture: touchBegan moves from Waiting to TrackingTouch when an item is
 * hit, touchMoved shifts the highlight, and touchEnded or touchCancelled returns to Waiting.
 * Leaving the stage in mid-gesture also resets it.
 */
#include "stage/scene/Menu.h"

#include <cstdarg>

#include "stage/base/Array.h"
#include "stage/base/Check.h"
#include "stage/core/Director.h"
#include "stage/core/Touch.h"
#include "stage/core/TouchDispatcher.h"
#include "stage/scene/MenuItem.h"

namespace stage {

Menu* Menu::create() { return createWithItems({}); }

// The argument list must end with a null MenuItem pointer, since that is the only thing that stops
// the loop. A null first argument gives an empty menu.
Menu* Menu::create(MenuItem* first, ...) {
    std::vector<MenuItem*> items;
    va_list args;
    va_start(args, first);
    for (MenuItem* item = first; item; item = va_arg(args, MenuItem*)) items.push_back(item);
    va_end(args);
    return createWithItems(items);
}

Menu* Menu::createWithItem(MenuItem* item) {
    std::vector<MenuItem*> items;
    if (item) items.push_back(item);
    return createWithItems(items);
}

Menu* Menu::createWithArray(Array* array) {
    std::vector<MenuItem*> items;
    if (array) {
        for (Ref* object : *array) {
            // Objects of another type are passed over silently, so the menu may hold fewer items
            // than the array.
            if (MenuItem* item = dynamic_cast<MenuItem*>(object)) items.push_back(item);
        }
    }
    return createWithItems(items);
}

Menu* Menu::createWithItems(const std::vector<MenuItem*>& items) {
    Menu* menu = new Menu();
    menu->initWithItems(items);
    menu->autorelease();
    return menu;
}

Menu::Menu() = default;

bool Menu::init() { return initWithItems({}); }

bool Menu::initWithItems(const std::vector<MenuItem*>& items) {
    Layer::init();
    setTouchMode(TouchMode::OneByOne);
    // registerWithTouchDispatcher reads the priority and the swallow flag, so both are set before
    // touch is enabled.
    setTouchPriority(HANDLER_PRIORITY);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    enabled_ = true;
    Size win = Director::getInstance()->getWinSize();
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Point(0.5f, 0.5f));
    setContentSize(win);
    setPosition(Point(win.width / 2, win.height / 2));
    int z = 0;
    // Rising z-orders (0, 1, 2 and so on) keep the items in the order they were listed.
    for (MenuItem* item : items) addChild(item, z++);
    selectedItem_ = nullptr;
    state_ = State::Waiting;
    return true;
}

void Menu::addChild(Node* child) { addChild(child, child ? child->getZOrder() : 0, child ? child->getTag() : INVALID_TAG); }

void Menu::addChild(Node* child, int zOrder) { addChild(child, zOrder, child ? child->getTag() : INVALID_TAG); }

void Menu::addChild(Node* child, int zOrder, int tag) {
    STAGE_CHECK(child == nullptr || dynamic_cast<MenuItem*>(child) != nullptr,
                "Menu only supports MenuItem objects as children");
    // Refuses a foreign child even if the check above lets execution go on.
    if (child && !dynamic_cast<MenuItem*>(child)) return;
    Layer::addChild(child, zOrder, tag);
}

void Menu::removeChild(Node* child, bool cleanup) {
    // The item may be destroyed by the removal, so the pointer is dropped first. A gesture in
    // progress carries on with nothing selected, which touchMoved and touchEnded both accept.
    if (child && child == selectedItem_) selectedItem_ = nullptr;
    Layer::removeChild(child, cleanup);
}

void Menu::onExit() {
    // If the state stayed at TrackingTouch, canTakeTouch would refuse every touch once the menu is
    // shown again.
    if (state_ == State::TrackingTouch) {
        if (selectedItem_) selectedItem_->unselected();
        state_ = State::Waiting;
        selectedItem_ = nullptr;
    }
    Layer::onExit();
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    const std::vector<Node*>& items = getChildren();
    // Starting at -padding cancels the one surplus gap the loop adds. Heights 40 and 20 with
    // padding 10 total 70, so y starts at 35 and the items' positions become 15 and -25, spanning
    // 35 down to -35.
    float height = -padding;
    for (Node* item : items) height += item->getContentSize().height * item->getScaleY() + padding;
    float y = height / 2.0f;
    for (Node* item : items) {
        float h = item->getContentSize().height * item->getScaleY();
        item->setPosition(Point(0, y - h / 2.0f));
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    const std::vector<Node*>& items = getChildren();
    // Widths 60 and 40 with padding 20 total 120; x starts at -60 and the items land at -30 and
    // 40.
    float width = -padding;
    for (Node* item : items) width += item->getContentSize().width * item->getScaleX() + padding;
    float x = -width / 2.0f;
    for (Node* item : items) {
        float w = item->getContentSize().width * item->getScaleX();
        item->setPosition(Point(x + w / 2.0f, 0));
        x += w + padding;
    }
}

void Menu::setOpacity(uint8_t opacity) {
    Layer::setOpacity(opacity);
    for (Node* child : children_) child->setOpacity(opacity);
}

void Menu::setColor(const Color3B& color) {
    Layer::setColor(color);
    for (Node* child : children_) child->setColor(color);
}

void Menu::registerWithTouchDispatcher() {
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), isSwallowsTouches());
}

bool Menu::canTakeTouch() const {
    // Requiring Waiting turns away a second finger while the first is being tracked.
    if (state_ != State::Waiting || !visible_ || !enabled_) return false;
    // A hidden ancestor leaves the menu's own visible_ flag set, so the whole parent chain is
    // walked.
    for (const Node* p = parent_; p; p = p->getParent()) {
        if (!p->isVisible()) return false;
    }
    return true;
}

MenuItem* Menu::itemForTouch(Touch* touch) const {
    Point location = touch->getLocation();
    // Where items overlap, the first match in child order wins.
    for (Node* child : getChildren()) {
        MenuItem* item = dynamic_cast<MenuItem*>(child);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        // An item shrunk to nothing (scale 0 on it or an ancestor) covers no
        // point; its transform has no inverse to map the touch with.
        const AffineTransform toWorld = item->nodeToWorldTransform();
        if (toWorld.a * toWorld.d - toWorld.b * toWorld.c == 0.f) continue;
        Point local = item->convertToNodeSpace(location);
        Rect r(Point(), item->getContentSize());
        if (r.containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::touchBegan(Touch* touch) {
    if (!canTakeTouch()) return false;
    selectedItem_ = itemForTouch(touch);
    if (!selectedItem_) return false;
    state_ = State::TrackingTouch;
    selectedItem_->selected();
    return true;
}

void Menu::touchMoved(Touch* touch) {
    STAGE_CHECK(state_ == State::TrackingTouch, checks_.moved);
    MenuItem* item = itemForTouch(touch);
    // Staying on the same item, or staying off all of them, must not repeat the selected and
    // unselected calls.
    if (item == selectedItem_) return;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = item;
    if (selectedItem_) selectedItem_->selected();
}

void Menu::touchEnded(Touch* touch) {
    STAGE_CHECK(state_ == State::TrackingTouch, checks_.ended);
    // The callback may change scenes or remove this menu.
    retain();
    MenuItem* item = selectedItem_;
    // Waiting is restored before the callback runs, so an onExit triggered by it finds no gesture
    // to undo.
    state_ = State::Waiting;
    if (item) {
        // Keeps the item alive through its own callback, even if that removes it from the menu.
        item->retain();
        item->unselected();
        if (firesOnRelease(touch, item)) item->activate();
        item->release();
    }
    release();
}

// Decides whether a release on a highlighted item activates it; this version accepts every one.
bool Menu::firesOnRelease(Touch* /*touch*/, MenuItem* /*item*/) { return true; }

// Activates an item without a touch: the highlight, state_ and firesOnRelease play no part. The
// menu and the item are retained as in touchEnded, because the callback may drop either.
void Menu::activateNow(MenuItem* item) {
    if (!item) return;
    retain();
    item->retain();
    item->activate();
    item->release();
    release();
}

void Menu::touchCancelled(Touch* /*touch*/) {
    STAGE_CHECK(state_ == State::TrackingTouch, checks_.cancelled);
    if (selectedItem_) selectedItem_->unselected();
    state_ = State::Waiting;
}

}  // namespace stage
