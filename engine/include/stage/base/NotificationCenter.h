#pragma once
// Posts named notifications to observers. An observer is a target and a
// method; a target may observe many names. An observer registered with a
// sender only hears posts whose object is that sender. Observers are not
// retained: a target removes itself before it dies.

#include <string>
#include <vector>

#include "stage/base/Callbacks.h"

namespace stage {

class Ref;

class NotificationCenter {
public:
    static NotificationCenter* getInstance();

    // A second registration of the same target and name is ignored.
    void addObserver(Ref* target, NotificationSelector selector, const std::string& name, Ref* sender = nullptr);
    void removeObserver(Ref* target, const std::string& name);
    // Returns how many observations were removed.
    int removeAllObservers(Ref* target);
    void removeEverything();

    void postNotification(const std::string& name, Ref* object = nullptr);
    int observerCount(const std::string& name) const;

private:
    struct Observer {
        Ref* target;
        NotificationSelector selector;
        std::string name;
        Ref* sender;
        bool alive;
    };
    std::vector<Observer> observers_;
    int posting_ = 0;
    void compact();
};

}  // namespace stage
