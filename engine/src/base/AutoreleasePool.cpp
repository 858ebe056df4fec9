/*
 * Delays releases: objects handed to the current pool get one release per add when that pool
 * drains. Pools form a stack, and new objects go to the pool on top.
 */
#include "stage/base/AutoreleasePool.h"

#include <algorithm>
#include <memory>

#include "stage/base/Ref.h"

namespace stage {
namespace {

std::vector<std::unique_ptr<AutoreleasePool>>& pools() {
    static std::vector<std::unique_ptr<AutoreleasePool>> stack;
    // The bottom pool is created on first use, so there is always a current one.
    if (stack.empty()) stack.emplace_back(new AutoreleasePool());
    return stack;
}

}  // namespace

AutoreleasePool* AutoreleasePool::current() { return pools().back().get(); }

void AutoreleasePool::push() { pools().emplace_back(new AutoreleasePool()); }

void AutoreleasePool::pop() {
    auto& stack = pools();
    // The bottom pool is drained but stays in place.
    if (stack.size() <= 1) {
        stack.back()->drain();
        return;
    }
    // Off the stack before it drains, so objects autoreleased by destructors land in the pool
    // below.
    std::unique_ptr<AutoreleasePool> top = std::move(stack.back());
    stack.pop_back();
    top->drain();
}

void AutoreleasePool::add(Ref* object) {
    if (object) objects_.push_back(object);
}

void AutoreleasePool::drain() {
    // Releasing may free objects whose destructors autorelease more objects;
    // keep draining until the pool is really empty.
    while (!objects_.empty()) {
        std::vector<Ref*> batch;
        batch.swap(objects_);
        for (Ref* object : batch) object->release();
    }
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace stage
