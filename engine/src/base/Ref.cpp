/*
 * Intrusive reference counting: the release that brings the count to zero deletes the object,
 * while autorelease leaves one release to the current pool. A global counter tracks how many
 * objects exist.
 */
#include "stage/base/Ref.h"

#include "stage/base/AutoreleasePool.h"
#include "stage/base/Check.h"

namespace stage {
namespace {
long gLiveRefs = 0;
}

Ref::Ref() { ++gLiveRefs; }

Ref::~Ref() { --gLiveRefs; }

void Ref::retain() {
    STAGE_CHECK(referenceCount_ > 0, "reference count should be greater than 0");
    ++referenceCount_;
}

void Ref::release() {
    STAGE_CHECK(referenceCount_ > 0, "reference count should be greater than 0");
    if (referenceCount_ == 0) return;
    if (--referenceCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::current()->add(this);
    return this;
}

long Ref::liveCount() { return gLiveRefs; }

}  // namespace stage
