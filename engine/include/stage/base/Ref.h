#pragma once
// Intrusive reference counting. An object starts with one reference owned by
// whoever created it; `autorelease()` hands that reference to the current
// autorelease pool, which the director drains at the end of every frame. A
// factory's result therefore lives until the end of the frame unless a
// parent, a running action or another owner retains it.

namespace stage {

class Ref {
public:
    Ref();
    virtual ~Ref();
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain();
    // Drops one reference; the object deletes itself when none is left.
    void release();
    // Queues one release for the end of the frame; returns this object.
    Ref* autorelease();
    unsigned referenceCount() const { return referenceCount_; }

    // Number of Ref objects alive in the process (leak checks in tests).
    static long liveCount();

private:
    unsigned referenceCount_ = 1;
};

// Releases `p` if not null and sets it to null.
template <typename T>
inline void safeRelease(T*& p) {
    if (p) {
        p->release();
        p = nullptr;
    }
}

// Retains `next`, releases the old value of `slot`, stores `next`.
template <typename T>
inline void assignRetained(T*& slot, T* next) {
    if (next) next->retain();
    if (slot) slot->release();
    slot = next;
}

}  // namespace stage
