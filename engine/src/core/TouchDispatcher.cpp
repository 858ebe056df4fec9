/*
 * Routes touches to registered delegates in two passes: targeted handlers get touches one at a
 * time and may claim them, then standard handlers get what was not swallowed as one set. dispatch
 * filters a batch through heardTouches, which tracks the fingers that are down and the ids to
 * ignore, and hands the rest to deliver. setTouchesHeld enters deliver directly to cancel what is
 * down. Both handler lists stay sorted by priority and serial, and handlers are shared, so a
 * removal made during a delivery shows through their alive flag.
 */
#include "stage/core/TouchDispatcher.h"

#include <algorithm>

#include "stage/core/TargetedTouchDelegate.h"
#include "stage/core/Touch.h"

namespace stage {
namespace {
// Lower priority first; among equals the later registration first.
template <typename H>
bool runsBefore(const H& a, const H& b) {
    if (a->priority != b->priority) return a->priority < b->priority;
    // Handlers registered as serials 1, 2 and 3 with priorities 0, 0 and -1 run in the order 3, 2,
    // 1.
    return a->serial > b->serial;
}
}  // namespace

TouchDispatcher::~TouchDispatcher() { forgetTouches(); }

TouchDispatcher::Handler* TouchDispatcher::findKey(const void* key) const {
    for (const auto& list : {&targeted_, &standard_}) {
        for (const HandlerPtr& h : *list) {
            // Both lists are searched, so one key can hold a single registration, targeted or
            // standard.
            if (h->alive && h->key == key) return h.get();
        }
    }
    return nullptr;
}

void TouchDispatcher::insert(const HandlerPtr& handler) {
    std::vector<HandlerPtr>& list = handler->targeted ? targeted_ : standard_;
    // The binary search relies on the list being sorted already; setPriorityForKey sorts again for
    // that reason.
    auto at = std::upper_bound(list.begin(), list.end(), handler, runsBefore<HandlerPtr>);
    list.insert(at, handler);
}

void TouchDispatcher::addTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallowsTouches) {
    // A null or already registered delegate is ignored, and the existing registration keeps its
    // priority and swallow setting.
    if (!delegate || findKey(delegate)) return;
    auto h = std::make_shared<Handler>();
    h->key = delegate;
    h->targeted = delegate;
    h->priority = priority;
    h->serial = ++nextSerial_;
    h->swallows = swallowsTouches;
    insert(h);
}

void TouchDispatcher::addStandardDelegate(StandardTouchDelegate* delegate, int priority) {
    if (!delegate || findKey(delegate)) return;
    auto h = std::make_shared<Handler>();
    h->key = delegate;
    h->standard = delegate;
    h->priority = priority;
    h->serial = ++nextSerial_;
    insert(h);
}

// The key must be the address stored at registration, that of the delegate base; with multiple
// inheritance the address of the whole object can differ.
void TouchDispatcher::removeKey(const void* key) {
    for (auto* list : {&targeted_, &standard_}) {
        for (auto it = list->begin(); it != list->end(); ++it) {
            if ((*it)->key == key) {
                (*it)->alive = false;
                list->erase(it);
                // The erase invalidates the loop's iterator, so the search has to end here.
                return;
            }
        }
    }
}

void TouchDispatcher::removeAllDelegates() {
    for (auto* list : {&targeted_, &standard_}) {
        // A delivery in progress holds copies of the lists, so clearing them alone would not stop
        // it from calling these delegates.
        for (const HandlerPtr& h : *list) h->alive = false;
        list->clear();
    }
}

void TouchDispatcher::setPriorityForKey(int priority, const void* key) {
    for (auto* list : {&targeted_, &standard_}) {
        for (const HandlerPtr& h : *list) {
            if (h->key == key) {
                h->priority = priority;
                // The serial is unchanged, so among its new equals the handler ranks by when it
                // was registered. A delivery under way keeps its old order.
                std::stable_sort(list->begin(), list->end(), runsBefore<HandlerPtr>);
                return;
            }
        }
    }
}

size_t TouchDispatcher::delegateCount() const { return targeted_.size() + standard_.size(); }

void TouchDispatcher::setTouchesHeld(bool held) {
    if (held == held_) return;
    held_ = held;
    // Ending the hold sends nothing: cancelled ids stay in unheard_ until they lift or begin
    // again.
    if (!held || down_.empty()) return;
    // The fingers already down are cancelled once and stay unheard.
    std::vector<Touch*> down;
    // Emptied before the callbacks run, so a delegate that calls back in finds no finger down. The
    // references move along and are released after delivery.
    down.swap(down_);
    for (Touch* touch : down) unheard_.push_back(touch->getId());
    if (enabled_) deliver(Phase::Cancelled, down);
    for (Touch* touch : down) touch->release();
}

void TouchDispatcher::forgetTouches() {
    for (Touch* touch : down_) touch->release();
    down_.clear();
    unheard_.clear();
    held_ = false;
}

// Updates the tracking and returns the touches delegates may hear. down_ owns one reference per
// touch in it; unheard_ holds bare ids.
TouchSet TouchDispatcher::heardTouches(Phase phase, const TouchSet& touches) {
    TouchSet heard;
    for (Touch* touch : touches) {
        const int id = touch->getId();
        auto unheard = std::find(unheard_.begin(), unheard_.end(), id);
        // Compared by id, so an earlier touch is found even when another Touch object now carries
        // its id.
        auto down = std::find_if(down_.begin(), down_.end(), [id](const Touch* t) { return t->getId() == id; });
        if (phase == Phase::Began) {
            // An id begins afresh: whatever was kept of an earlier touch with it goes.
            if (unheard != unheard_.end()) unheard_.erase(unheard);
            if (down != down_.end()) {
                (*down)->release();
                down_.erase(down);
            }
            if (held_) {
                // A finger landing during the hold is muted for its whole life: if the hold ends
                // before it lifts, its moves are still dropped.
                unheard_.push_back(id);
                continue;
            }
            touch->retain();
            down_.push_back(touch);
        } else {
            const bool lifts = phase != Phase::Moved;
            if (unheard != unheard_.end()) {
                // The lift itself is not heard either, but it ends the muting of this id.
                if (lifts) unheard_.erase(unheard);
                continue;
            }
            // Nothing needs releasing here, since down_ is emptied when a hold starts and gains no
            // touch while it lasts.
            if (held_) continue;
            if (lifts && down != down_.end()) {
                (*down)->release();
                down_.erase(down);
            }
        }
        heard.push_back(touch);
    }
    return heard;
}

void TouchDispatcher::dispatch(Phase phase, const TouchSet& touches) {
    if (!enabled_ || touches.empty()) return;
    // Held for the whole call: a touch that lifts leaves the tracking before
    // its delegates hear of it.
    for (Touch* touch : touches) touch->retain();
    const TouchSet heard = heardTouches(phase, touches);
    if (!heard.empty()) deliver(phase, heard);
    for (Touch* touch : touches) touch->release();
}

void TouchDispatcher::deliver(Phase phase, const TouchSet& touches) {
    // Work on copies so delegates may register or unregister while we run;
    // the shared handlers carry the alive flag and the claimed touches.
    std::vector<HandlerPtr> targeted = targeted_;
    std::vector<HandlerPtr> standard = standard_;
    TouchSet remaining = touches;

    if (!targeted.empty()) {
        for (Touch* touch : touches) {
            touch->retain();
            bool swallowed = false;
            const int id = touch->getId();
            for (const HandlerPtr& h : targeted) {
                if (!h->alive) continue;
                auto claimed = std::find(h->claimed.begin(), h->claimed.end(), id);
                bool claimedHere = false;
                if (phase == Phase::Began) {
                    if (h->targeted->touchBegan(touch)) {
                        // A delegate that unregistered inside touchBegan gets no claim, yet its
                        // true result still counts for swallowing below.
                        if (h->alive && claimed == h->claimed.end()) h->claimed.push_back(id);
                        claimedHere = true;
                    }
                } else if (claimed != h->claimed.end()) {
                    claimedHere = true;
                    if (phase == Phase::Moved) {
                        h->targeted->touchMoved(touch);
                    } else {
                        // Forget the claim before calling: the delegate may unregister.
                        h->claimed.erase(claimed);
                        if (phase == Phase::Ended) {
                            h->targeted->touchEnded(touch);
                        } else {
                            h->targeted->touchCancelled(touch);
                        }
                    }
                }
                if (claimedHere && h->swallows) {
                    // Later handlers miss the touch altogether. If a swallowing handler claims id
                    // 7 at Began, those after it hold no claim on 7 and so get none of its moves
                    // or its end.
                    swallowed = true;
                    break;
                }
            }
            // This happens in each phase, so standard handlers do not see the moves or the end of
            // a swallowed touch.
            if (swallowed) remaining.erase(std::find(remaining.begin(), remaining.end(), touch));
            touch->release();
        }
    }

    if (remaining.empty()) return;
    // The set holds plain pointers, so these references keep the touches valid for later handlers
    // whatever an earlier one releases.
    for (Touch* touch : remaining) touch->retain();
    for (const HandlerPtr& h : standard) {
        // Checked at each turn, because an earlier delegate in this loop may have removed this
        // one.
        if (!h->alive) continue;
        switch (phase) {
            case Phase::Began: h->standard->touchesBegan(remaining); break;
            case Phase::Moved: h->standard->touchesMoved(remaining); break;
            case Phase::Ended: h->standard->touchesEnded(remaining); break;
            case Phase::Cancelled: h->standard->touchesCancelled(remaining); break;
        }
    }
    for (Touch* touch : remaining) touch->release();
}

}  // namespace stage
