#pragma once
// Hands touches to delegates. Targeted delegates run first, in priority
// order (lower numbers first; among equal priorities the one registered
// later runs first); a targeted delegate that claims a touch on began gets
// its moves and end, and a swallowing one hides it from every delegate
// after it. Standard delegates then get, as one set per event, the touches
// that were not swallowed, in the same priority order.
//
// Delegates are not retained. Adding or removing delegates during dispatch
// is safe: a delegate removed mid-event is not called again, and one added
// mid-event takes part from the next event on.
//
// Holding: while a scene transition runs the director holds touches, so no
// scene hears a finger while it is being replaced or shown in. Starting the
// hold cancels every touch that is down (its delegates get the usual
// cancel); while held no began, move or end reaches any delegate; a touch
// that began while held stays unheard for its whole life, even if the hold
// ends before the finger lifts.

#include <memory>
#include <vector>

#include "stage/core/StandardTouchDelegate.h"
#include "stage/core/TargetedTouchDelegate.h"

namespace stage {

class Touch;

class TouchDispatcher {
public:
    enum class Phase { Began, Moved, Ended, Cancelled };

    TouchDispatcher() = default;
    ~TouchDispatcher();

    // A delegate already registered (either kind) is not added again.
    void addTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallowsTouches);
    void addStandardDelegate(StandardTouchDelegate* delegate, int priority);
    // A layer is both kinds of delegate: say which one (or use
    // Layer::unregisterFromTouchDispatcher, which removes either).
    void removeDelegate(TargetedTouchDelegate* delegate) { removeKey(delegate); }
    void removeDelegate(StandardTouchDelegate* delegate) { removeKey(delegate); }
    void removeAllDelegates();
    void setPriority(int priority, TargetedTouchDelegate* delegate) { setPriorityForKey(priority, delegate); }
    void setPriority(int priority, StandardTouchDelegate* delegate) { setPriorityForKey(priority, delegate); }
    bool isRegistered(const TargetedTouchDelegate* delegate) const { return findKey(delegate) != nullptr; }
    bool isRegistered(const StandardTouchDelegate* delegate) const { return findKey(delegate) != nullptr; }
    size_t delegateCount() const;

    // When disabled, events are dropped.
    void setDispatchEvents(bool enabled) { enabled_ = enabled; }
    bool isDispatchEvents() const { return enabled_; }

    void setTouchesHeld(bool held);
    bool areTouchesHeld() const { return held_; }
    // Lets go of every touch it tracks and ends the hold, without telling
    // any delegate (a fresh director).
    void forgetTouches();

    void dispatch(Phase phase, const TouchSet& touches);
    void touchesBegan(const TouchSet& touches) { dispatch(Phase::Began, touches); }
    void touchesMoved(const TouchSet& touches) { dispatch(Phase::Moved, touches); }
    void touchesEnded(const TouchSet& touches) { dispatch(Phase::Ended, touches); }
    void touchesCancelled(const TouchSet& touches) { dispatch(Phase::Cancelled, touches); }

private:
    struct Handler {
        const void* key = nullptr;
        TargetedTouchDelegate* targeted = nullptr;
        StandardTouchDelegate* standard = nullptr;
        int priority = 0;
        unsigned long serial = 0;
        bool swallows = false;
        bool alive = true;
        std::vector<int> claimed;  // touch ids claimed on began
    };
    using HandlerPtr = std::shared_ptr<Handler>;

    void insert(const HandlerPtr& handler);
    void removeKey(const void* key);
    void setPriorityForKey(int priority, const void* key);
    Handler* findKey(const void* key) const;
    // Drops what the hold keeps from delegates and tracks the touches down.
    TouchSet heardTouches(Phase phase, const TouchSet& touches);
    void deliver(Phase phase, const TouchSet& touches);

    std::vector<HandlerPtr> targeted_;
    std::vector<HandlerPtr> standard_;
    unsigned long nextSerial_ = 0;
    bool enabled_ = true;
    bool held_ = false;
    std::vector<Touch*> down_;  // began and heard, not yet ended (retained)
    std::vector<int> unheard_;  // ids whose events stay unheard until they end
};

}  // namespace stage
