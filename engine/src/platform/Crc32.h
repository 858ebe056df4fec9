#pragma once
// CRC-32 (the IEEE polynomial, as zlib and PNG compute it), written out so
// that the store needs no compression library on any platform.

#include <cstddef>
#include <cstdint>

namespace stage {

class Crc32 {
public:
    static uint32_t of(const void* data, size_t size);
};

}  // namespace stage
