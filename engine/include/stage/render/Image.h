#pragma once
// A decoded picture held as 8-bit RGBA rows, top row first. Loads PNG (any
// colour type and depth, converted to RGBA8) and TIFF; saves PNG with or
// without alpha. Failures log one line and leave the image empty. A picture
// wider or higher than kMaxSide is refused from its header, before any pixel
// memory is allocated; a PNG's chunks other than the image data, palette,
// transparency and colour space are skipped unread, and a TIFF whose strips
// cannot hold the picture it claims is refused before its raster is made.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "stage/render/AlphaCoverage.h"

namespace stage {

class Image {
public:
    // Longest side, in pixels, of a picture the loader decodes.
    static constexpr uint32_t kMaxSide = 4096;
    // Largest picture file read: a kMaxSide-square picture of 16-bit RGBA
    // stored uncompressed, with room for its chunk or strip bookkeeping.
    static constexpr size_t kMaxFileBytes = size_t(kMaxSide) * kMaxSide * 8 + (size_t(4) << 20);

    Image() = default;

    // Reads a file by path (no search-path lookup). False when the file is
    // missing, larger than kMaxFileBytes (checked before reading) or cannot
    // be decoded.
    bool initWithFile(const std::string& path);
    // Decodes PNG or TIFF bytes (the format is taken from the signature).
    // `what` names the data in log lines.
    bool initWithData(const uint8_t* data, size_t size, const std::string& what = "image data");
    // The size a PNG file's header states, read from its first bytes alone;
    // false (without a log line) for a file that is missing, not a PNG, or
    // states a size the loader would refuse.
    static bool readPngSize(const std::string& path, int& width, int& height);
    // Takes `width` × `height` RGBA8 pixels, top row first.
    bool initWithRawData(const uint8_t* rgba, int width, int height);

    // Writes a PNG atomically (temporary name, then rename), so a crash never
    // leaves half a picture. Without alpha the file is RGB.
    bool saveToFile(const std::string& path, bool withAlpha = true) const;
    // Encodes PNG into memory.
    bool encodePng(std::vector<uint8_t>& out, bool withAlpha) const;

    bool isValid() const { return width_ > 0 && height_ > 0; }
    // The size a header stated (within kMaxSide) even when the body that
    // followed could not be decoded; 0 × 0 when no usable header was read.
    int statedWidth() const { return statedWidth_; }
    int statedHeight() const { return statedHeight_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // True when the source had an alpha channel (or transparency chunk).
    bool hasAlpha() const { return hasAlpha_; }
    const std::vector<uint8_t>& data() const { return pixels_; }
    std::vector<uint8_t>& data() { return pixels_; }

    // RGBA at (x, y), y counted from the top row.
    const uint8_t* pixelAt(int x, int y) const { return &pixels_[(static_cast<size_t>(y) * width_ + x) * 4]; }

    void flipVertically();
    // Premultiplies the colours by alpha and, in the same visit of the
    // pixels, finds where the picture can be seen (coverage()).
    void premultiplyAlpha();
    // What the last premultiplyAlpha found; unknown before it, and stale
    // once the pixels are changed through data().
    const AlphaCoverage& coverage() const { return coverage_; }

private:
    bool decodePng(const uint8_t* data, size_t size, const std::string& what);
    bool decodeTiff(const uint8_t* data, size_t size, const std::string& what);

    int width_ = 0;
    int height_ = 0;
    int statedWidth_ = 0;
    int statedHeight_ = 0;
    bool hasAlpha_ = false;
    std::vector<uint8_t> pixels_;
    AlphaCoverage coverage_;
};

}  // namespace stage
