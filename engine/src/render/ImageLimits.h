#pragma once
// What every picture codec checks before it decodes: the largest picture it
// takes, from the header, before pixel memory is allocated.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "stage/render/Image.h"

namespace stage {

inline bool imageSizeAllowed(uint32_t w, uint32_t h) {
    return w > 0 && h > 0 && w <= Image::kMaxSide && h <= Image::kMaxSide;
}

// The decoded RGBA raster of the largest picture allowed.
constexpr size_t kMaxImageRasterBytes = size_t(Image::kMaxSide) * Image::kMaxSide * 4;

// The signature, then the IHDR chunk: length, type, width, height
// (big-endian). False when the bytes do not start that way.
inline bool pngHeaderSize(const uint8_t* head, size_t size, uint32_t& width, uint32_t& height) {
    static const uint8_t pngSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!head || size < 24 || std::memcmp(head, pngSig, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) return false;
    auto be32 = [&](size_t at) {
        return uint32_t(head[at]) << 24 | uint32_t(head[at + 1]) << 16 | uint32_t(head[at + 2]) << 8 | head[at + 3];
    };
    width = be32(16);
    height = be32(20);
    return true;
}

}  // namespace stage
