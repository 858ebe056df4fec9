#pragma once
// The base of the diagnosis room's tools and of its opening sequence: a
// child node of the room that draws nothing and holds the part's timers (so
// a timer is a method of the part's own class and ends with the room).
//
// Who calls it: the room's build, once per part, through T::create(room),
// which adds the node to the room and then runs the part's build().

#include <new>

#include "stage/scene/Node.h"

class Phase1;

template <class T>
class RoomNode : public stage::Node {
public:
    // Added to the room and built; null (and nothing added) when the node
    // cannot be made.
    static T* create(Phase1* room);

protected:
    explicit RoomNode(Phase1* room) : room_(room) {}

    Phase1* room_;
};

#include "Phase1.h"

template <class T>
T* RoomNode<T>::create(Phase1* room) {
    T* part = new (std::nothrow) T(room);
    if (!part || !part->init()) {
        delete part;
        return nullptr;
    }
    part->autorelease();
    room->addChild(part);
    part->build();
    return part;
}
