#include "HeapPolicy.h"

#include <cstdlib>  // defines __GLIBC__ on glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "stage/base/Log.h"

// A sanitizer's allocator stands in for glibc's and has knobs of its own.
#if defined(__SANITIZE_ADDRESS__)
#define CLINIC_HEAP_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CLINIC_HEAP_SANITIZED 1
#endif
#endif

void HeapPolicy::apply() {
#if defined(__GLIBC__) && !defined(CLINIC_HEAP_SANITIZED)
    // Setting the threshold at all turns its growth off.
    if (mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes) != 1)
        STAGE_LOGW("clinic", "cannot fix the allocator's mmap threshold: large freed blocks may stay resident");
    // Heap tops over this are returned as they are freed.
    mallopt(M_TRIM_THRESHOLD, 2 * kOwnMappingBytes);
#endif
}

void HeapPolicy::afterSceneSwitch() {
#if defined(__GLIBC__) && !defined(CLINIC_HEAP_SANITIZED)
    malloc_trim(0);
#endif
}
