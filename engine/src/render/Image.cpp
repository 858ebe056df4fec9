/*
 * Loads pictures into RGBA pixels of four bytes, saves them as PNG and reworks them in place. A
 * file is checked for size, read whole and then sent to the PNG or TIFF decoder by its first
 * bytes, not its extension. Each init call resets the object first, so a failed load does not
 * leave the previous picture behind. premultiplyAlpha also works out the alpha coverage and
 * flipVertically discards it, so a flip has to come before the premultiply if the coverage is to
 * be kept.
 */
#include "stage/render/Image.h"

#include <cstdio>
#include <cstring>

#include "render/ImageLimits.h"
#include "stage/base/Log.h"
#include "stage/platform/FileUtils.h"

namespace stage {

namespace {

const char* kTag = "IMAGE";

}  // namespace

bool Image::initWithFile(const std::string& path) {
    *this = Image();
    FileUtils* files = FileUtils::getInstance();
    // The size first: a file larger than any picture the loader accepts is
    // refused before a byte of it is read.
    const long long size = files->fileSize(path);
    if (size > static_cast<long long>(kMaxFileBytes)) {
        STAGE_LOGE(kTag, "image file %s is %lld bytes, more than any picture of at most %u on a side can take",
                   path.c_str(), size, kMaxSide);
        return false;
    }
    std::vector<uint8_t> bytes;
    if (!files->readFile(path, bytes, kMaxFileBytes) || bytes.empty()) {
        STAGE_LOGE(kTag, "cannot read image file %s", path.c_str());
        return false;
    }
    return initWithData(bytes.data(), bytes.size(), path);
}

bool Image::initWithData(const uint8_t* data, size_t size, const std::string& what) {
    *this = Image();
    static const uint8_t pngSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (data && size >= 8 && std::memcmp(data, pngSig, 8) == 0) return decodePng(data, size, what);
    // A TIFF opens with its byte order, MM for big-endian or II for little-endian, then the number
    // 42 stored in that order.
    if (data && size >= 4 &&
        ((data[0] == 'M' && data[1] == 'M' && data[2] == 0 && data[3] == 42) ||
         (data[0] == 'I' && data[1] == 'I' && data[2] == 42 && data[3] == 0)))
        return decodeTiff(data, size, what);
    STAGE_LOGE(kTag, "%s is not a PNG or TIFF picture", what.c_str());
    return false;
}

// Reads no pixels: 24 bytes cover the PNG signature (8), the first chunk's length and type (8) and
// the width and height (4 each). On failure the outputs stay untouched.
bool Image::readPngSize(const std::string& path, int& width, int& height) {
    uint8_t head[24];
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    const size_t got = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    uint32_t w = 0, h = 0;
    if (!pngHeaderSize(head, got, w, h) || !imageSizeAllowed(w, h)) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool Image::initWithRawData(const uint8_t* rgba, int width, int height) {
    *this = Image();
    if (!rgba || width <= 0 || height <= 0) return false;
    width_ = width;
    height_ = height;
    hasAlpha_ = true;
    // The cast comes first so that the product is computed in size_t, not int.
    pixels_.assign(rgba, rgba + static_cast<size_t>(width) * height * 4);
    return true;
}

bool Image::saveToFile(const std::string& path, bool withAlpha) const {
    std::vector<uint8_t> png;
    if (!encodePng(png, withAlpha)) {
        STAGE_LOGE(kTag, "cannot save %s: no picture", path.c_str());
        return false;
    }
    if (!FileUtils::getInstance()->writeFileAtomically(path, png.data(), png.size())) {
        STAGE_LOGE(kTag, "cannot write %s", path.c_str());
        return false;
    }
    return true;
}

void Image::flipVertically() {
    coverage_ = AlphaCoverage();
    const size_t row = static_cast<size_t>(width_) * 4;
    std::vector<uint8_t> tmp(row);
    // Swaps rows from the outside in. With 5 rows, 0 trades with 4 and 1 with 3, while row 2
    // stays.
    for (int y = 0; y < height_ / 2; ++y) {
        uint8_t* a = &pixels_[y * row];
        uint8_t* b = &pixels_[(height_ - 1 - y) * row];
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
}

// Nothing records that this has run, so a second call would darken translucent pixels again.
void Image::premultiplyAlpha() {
    for (size_t i = 0; i + 3 < pixels_.size(); i += 4) {
        unsigned a = pixels_[i + 3];
        if (a == 255) continue;
        // Adding 127 rounds to the nearest value: 101 at alpha 128 gives 13055 / 255 = 51, where
        // plain division would give 50.
        for (int c = 0; c < 3; ++c) pixels_[i + c] = static_cast<uint8_t>((pixels_[i + c] * a + 127) / 255);
    }
    coverage_ = AlphaCoverage::analyse(pixels_.data(), width_, height_);
}

}  // namespace stage
