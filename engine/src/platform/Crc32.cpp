/*
 * Computes a CRC-32 one byte at a time from a table built on the first call and kept.
 */
#include "platform/Crc32.h"

#include <array>

namespace stage {

namespace {

// Each entry is its index byte already worked through eight shifts, so `of` needs one lookup per
// byte.
std::array<uint32_t, 256> makeTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

}  // namespace

uint32_t Crc32::of(const void* data, size_t size) {
    static const std::array<uint32_t, 256> table = makeTable();
    const auto* p = static_cast<const uint8_t*>(data);
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) c = table[(c ^ p[i]) & 0xFF] ^ (c >> 8);
    // With no data the two inversions cancel and the result is 0.
    return c ^ 0xFFFFFFFFu;
}

}  // namespace stage
