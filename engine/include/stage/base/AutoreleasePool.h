#pragma once
// The pool of pending releases. `Ref::autorelease()` adds to the current
// pool; the director calls `drain()` at the end of every frame. Pools nest:
// `push()` starts a new innermost pool (for a tight loop that makes many
// temporaries), `pop()` drains and removes it.

#include <cstddef>
#include <vector>

namespace stage {

class Ref;

class AutoreleasePool {
public:
    // The innermost pool; one always exists.
    static AutoreleasePool* current();
    static void push();
    static void pop();

    void add(Ref* object);
    // Releases every object added so far, once per add. Objects released
    // while draining may autorelease others; those are drained too.
    void drain();
    bool contains(const Ref* object) const;
    size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

}  // namespace stage
