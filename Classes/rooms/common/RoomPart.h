#pragma once
// The base of every part of a treatment room that has its own operations:
// each tool, the diagnosis room's opening and the fracture room's X-ray. A
// part is a child node of the room that draws nothing and holds the part's
// timers, so a timer is a method of the part's own class, pauses with the
// room and ends with it. Its looping sounds end with the room too: a part
// starts them with playLoop, and whatever way the room is left (home, next,
// back key), the loops still playing stop as its scene goes, while sounds
// that are not loops (the home button's click) play on. The part reaches
// its room only through ToolRoom.
//
// Who calls it: the room's build, once per part, through
// Part::create(room, ...), which makes the part with the room and any further
// arguments, adds it to the room's layer and then runs the part's build()
// (where a tool adds its row to the room's tool table).

#include <new>
#include <utility>
#include <vector>

#include "ToolRoom.h"
#include "VYNSound.h"
#include "stage/scene/Layer.h"
#include "stage/scene/Node.h"

template <class Part>
class RoomPart : public stage::Node {
public:
    // Added to the room and built; null (and nothing added) when the node
    // cannot be made.
    template <class... Args>
    static Part* create(ToolRoom& room, Args&&... args) {
        Part* part = new (std::nothrow) Part(room, std::forward<Args>(args)...);
        if (!part || !part->init()) {
            delete part;
            return nullptr;
        }
        part->autorelease();
        room.layer().addChild(part);
        part->build();
        return part;
    }

    // The room's first part of this kind; null when it has none.
    static Part* in(const stage::Node& room) {
        for (stage::Node* child : room.getChildren())
            if (Part* part = dynamic_cast<Part*>(child)) return part;
        return nullptr;
    }

    // The room is going (its scene's transition starts, or it ends at once).
    void onExitTransitionDidStart() override {
        stopLoops();
        stage::Node::onExitTransitionDidStart();
    }
    void onExit() override {
        stopLoops();
        stage::Node::onExit();
    }

protected:
    explicit RoomPart(ToolRoom& room) : room_(room) {}

    // Starts `file` looping; it is stopped when the room goes, if it still
    // plays then.
    unsigned int playLoop(const char* file) {
        const unsigned int id = VYNSound::playEffect(file, true);
        loops_.push_back(id);
        return id;
    }

    ToolRoom& room_;

private:
    void stopLoops() {
        for (unsigned int id : loops_)
            if (VYNSound::checkEffectActive(id)) VYNSound::stopEffect(id);
        loops_.clear();
    }

    std::vector<unsigned int> loops_;
};
