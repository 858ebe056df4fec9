/*
 * Delivers named notifications by calling a member function on each matching observer, in the
 * order they were added. Removal only marks an observer dead, and compact erases the dead ones
 * once no post is running, so indexes stay valid while handlers add, remove or post again. No
 * retain is taken here on targets or senders.
 */
#include "stage/base/NotificationCenter.h"

#include <algorithm>

#include "stage/base/Ref.h"

namespace stage {

NotificationCenter* NotificationCenter::getInstance() {
    static NotificationCenter instance;
    return &instance;
}

void NotificationCenter::addObserver(Ref* target, NotificationSelector selector, const std::string& name,
                                     Ref* sender) {
    if (!target || !selector) return;
    for (const Observer& o : observers_) {
        // One registration per target and name: a second is ignored even if its selector or sender
        // differs.
        if (o.alive && o.target == target && o.name == name) return;
    }
    observers_.push_back(Observer{target, selector, name, sender, true});
}

void NotificationCenter::removeObserver(Ref* target, const std::string& name) {
    for (Observer& o : observers_) {
        if (o.target == target && o.name == name) o.alive = false;
    }
    compact();
}

int NotificationCenter::removeAllObservers(Ref* target) {
    int removed = 0;
    for (Observer& o : observers_) {
        if (o.alive && o.target == target) {
            o.alive = false;
            ++removed;
        }
    }
    compact();
    return removed;
}

void NotificationCenter::removeEverything() {
    for (Observer& o : observers_) o.alive = false;
    compact();
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    // A counter rather than a flag, because a handler may post in turn; only the outermost post
    // lets compact erase.
    ++posting_;
    // Observers added during the post hear the next one; those removed are
    // skipped because their slot is marked dead.
    size_t count = observers_.size();
    for (size_t i = 0; i < count; ++i) {
        // Copied, since a handler that adds an observer may move the vector's storage.
        Observer o = observers_[i];
        if (!o.alive || o.name != name) continue;
        // An observer with a null sender hears the name from any object.
        if (o.sender && o.sender != object) continue;
        (o.target->*o.selector)(object);
    }
    --posting_;
    compact();
}

int NotificationCenter::observerCount(const std::string& name) const {
    return static_cast<int>(std::count_if(observers_.begin(), observers_.end(),
                                          [&](const Observer& o) { return o.alive && o.name == name; }));
}

void NotificationCenter::compact() {
    if (posting_ > 0) return;
    observers_.erase(std::remove_if(observers_.begin(), observers_.end(), [](const Observer& o) { return !o.alive; }),
                     observers_.end());
}

}  // namespace stage
