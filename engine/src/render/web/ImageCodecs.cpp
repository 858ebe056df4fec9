// The web build's picture codecs: stb_image reads PNG, stb_image_write
// writes it. TIFF (which only particle files embed) is not read in the
// browser: it is refused with a log line. The limits are the desktop's: a
// picture beyond Image::kMaxSide on a side is refused from its header, before
// any pixel memory is allocated.
#include <climits>
#include <cstring>

#include "render/ImageLimits.h"
#include "stage/base/Log.h"
#include "stage/render/Image.h"

// Only the decoders the game's pictures need, and no file access of stb's own
// (files are read through FileUtils).
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_MAX_DIMENSIONS 4096
#define STB_IMAGE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wshadow"
#include "stb_image.h"
#include "stb_image_write.h"
#pragma GCC diagnostic pop

namespace stage {

static_assert(STBI_MAX_DIMENSIONS == Image::kMaxSide, "stb's size cap is the loader's");

namespace {

const char* kTag = "IMAGE";

void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

// stb's reason for the last failure, in words.
const char* failure() {
    const char* why = stbi_failure_reason();
    if (!why || !*why) return "the file is damaged";
    if (std::strcmp(why, "outofdata") == 0) return "the file ends early";
    return why;
}

}  // namespace

bool Image::decodePng(const uint8_t* data, size_t size, const std::string& what) {
    if (size > static_cast<size_t>(INT_MAX)) {
        STAGE_LOGE(kTag, "cannot decode PNG %s: the file is too large", what.c_str());
        return false;
    }
    // Refuse what no picture of the game can be before stb sees it: a
    // corrupt header can claim gigapixels in a few bytes.
    uint32_t statedW = 0, statedH = 0;
    if (pngHeaderSize(data, size, statedW, statedH) && !imageSizeAllowed(statedW, statedH)) {
        STAGE_LOGE(kTag, "PNG %s has an unusable size %ux%u (at most %u on a side)", what.c_str(), statedW, statedH,
                   kMaxSide);
        return false;
    }
    int w = 0, h = 0, channels = 0;
    const int length = static_cast<int>(size);
    if (!stbi_info_from_memory(data, length, &w, &h, &channels)) {
        STAGE_LOGE(kTag, "cannot decode PNG %s: %s", what.c_str(), failure());
        return false;
    }
    statedWidth_ = w;
    statedHeight_ = h;
    int gotW = 0, gotH = 0, gotChannels = 0;
    stbi_uc* pixels = stbi_load_from_memory(data, length, &gotW, &gotH, &gotChannels, 4);
    if (!pixels) {
        STAGE_LOGE(kTag, "cannot decode PNG %s: %s", what.c_str(), failure());
        return false;
    }
    width_ = gotW;
    height_ = gotH;
    // Grey + alpha and RGBA carry alpha; stb reports a tRNS chunk as an
    // alpha channel too.
    hasAlpha_ = gotChannels == 2 || gotChannels == 4;
    pixels_.assign(pixels, pixels + static_cast<size_t>(gotW) * gotH * 4);
    stbi_image_free(pixels);
    return true;
}

bool Image::decodeTiff(const uint8_t*, size_t, const std::string& what) {
    STAGE_LOGE(kTag, "TIFF %s is not read in the browser build; only PNG pictures are", what.c_str());
    return false;
}

bool Image::encodePng(std::vector<uint8_t>& out, bool withAlpha) const {
    out.clear();
    if (!isValid()) return false;
    const size_t width = static_cast<size_t>(width_);
    std::vector<uint8_t> rgb;
    const uint8_t* rows = pixels_.data();
    if (!withAlpha) {
        rgb.resize(width * height_ * 3);
        for (size_t i = 0, n = width * height_; i < n; ++i) std::memcpy(&rgb[i * 3], &pixels_[i * 4], 3);
        rows = rgb.data();
    }
    const int channels = withAlpha ? 4 : 3;
    if (!stbi_write_png_to_func(appendBytes, &out, width_, height_, channels, rows,
                                static_cast<int>(width) * channels)) {
        STAGE_LOGE(kTag, "cannot encode PNG: out of memory");
        out.clear();
        return false;
    }
    return true;
}

}  // namespace stage
