// The desktop's picture codecs: libpng for PNG, libtiff for TIFF (the
// textures particle files may embed). The rest of Image is in Image.cpp.
#include <png.h>
#include <tiffio.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "render/ImageLimits.h"
#include "stage/base/Log.h"
#include "stage/render/Image.h"

namespace stage {

namespace {

const char* kTag = "IMAGE";

// In-memory source for libtiff.
struct TiffSource {
    const uint8_t* data;
    toff_t size;
    toff_t pos;
};

tmsize_t tiffRead(thandle_t h, void* buf, tmsize_t n) {
    auto* s = static_cast<TiffSource*>(h);
    if (s->pos >= s->size) return 0;
    toff_t left = s->size - s->pos;
    if (static_cast<toff_t>(n) > left) n = static_cast<tmsize_t>(left);
    std::memcpy(buf, s->data + s->pos, static_cast<size_t>(n));
    s->pos += n;
    return n;
}
tmsize_t tiffWrite(thandle_t, void*, tmsize_t) { return 0; }
toff_t tiffSeek(thandle_t h, toff_t off, int whence) {
    auto* s = static_cast<TiffSource*>(h);
    toff_t base = whence == SEEK_CUR ? s->pos : whence == SEEK_END ? s->size : 0;
    s->pos = base + off;
    return s->pos;
}
int tiffClose(thandle_t) { return 0; }
toff_t tiffSize(thandle_t h) { return static_cast<TiffSource*>(h)->size; }
int tiffMap(thandle_t, void**, toff_t*) { return 0; }
void tiffUnmap(thandle_t, void*, toff_t) {}

// libtiff's messages go into the engine log under the picture's name instead
// of being printed on their own. Warnings (unknown tags and the like) are
// dropped: a picture that decodes is fine.
int tiffError(TIFF*, void*, const char* module, const char* fmt, va_list ap) {
    char buf[512];
    vsnprintf(buf, sizeof buf, fmt, ap);
    STAGE_LOGW(kTag, "TIFF %s: %s", module ? module : "", buf);
    return 1;
}
int tiffWarning(TIFF*, void*, const char*, const char*, va_list) { return 1; }

// What libpng may hold for the chunks it keeps: a palette is 768 bytes, and
// no kept chunk is larger; a handful of them at most.
constexpr png_alloc_size_t kPngChunkMallocMax = 64 * 1024;
constexpr png_uint_32 kPngChunkCacheMax = 16;

// What a picture of this game can be stored as: grey, palette, RGB or YCbCr
// with at most four samples of up to 16 bits, in one of the common codecs.
// Anything else is refused before libtiff sizes any buffer from it.
const char* unusableTiffLayout(TIFF* tif) {
    uint16_t spp = 1, bps = 1, photometric = 0, compression = COMPRESSION_NONE;
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &spp);
    TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &bps);
    TIFFGetFieldDefaulted(tif, TIFFTAG_COMPRESSION, &compression);
    if (!TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &photometric)) return "no photometric interpretation";
    if (spp < 1 || spp > 4) return "samples per pixel";
    if (bps != 1 && bps != 2 && bps != 4 && bps != 8 && bps != 16) return "bits per sample";
    switch (photometric) {
        case PHOTOMETRIC_MINISWHITE:
        case PHOTOMETRIC_MINISBLACK:
        case PHOTOMETRIC_RGB:
        case PHOTOMETRIC_PALETTE:
        case PHOTOMETRIC_YCBCR: break;
        default: return "photometric interpretation";
    }
    switch (compression) {
        case COMPRESSION_NONE:
        case COMPRESSION_LZW:
        case COMPRESSION_PACKBITS:
        case COMPRESSION_DEFLATE:
        case COMPRESSION_ADOBE_DEFLATE:
        case COMPRESSION_JPEG: break;
        default: return "compression";
    }
    if (TIFFIsTiled(tif)) {
        uint32_t tw = 0, th = 0;
        TIFFGetField(tif, TIFFTAG_TILEWIDTH, &tw);
        TIFFGetField(tif, TIFFTAG_TILELENGTH, &th);
        if (!imageSizeAllowed(tw, th)) return "tile size";
    }
    return nullptr;
}

// libpng's read side: bytes come from memory; the first error's message is
// kept for the one log line the decode writes, and warnings (a damaged
// ancillary chunk, say) are dropped, since a picture that decodes is fine.
struct PngReader {
    const uint8_t* data;
    size_t size;
    size_t pos;
    std::string message;
};
[[noreturn]] void pngReadError(png_structp png, png_const_charp message) {
    auto* reader = static_cast<PngReader*>(png_get_error_ptr(png));
    if (reader->message.empty()) reader->message = message;
    png_longjmp(png, 1);
}
void pngReadWarning(png_structp, png_const_charp) {}
void readPngBytes(png_structp png, png_bytep out, png_size_t n) {
    auto* reader = static_cast<PngReader*>(png_get_io_ptr(png));
    if (n > reader->size - reader->pos) png_error(png, "the file ends inside a chunk");
    std::memcpy(out, reader->data + reader->pos, n);
    reader->pos += n;
}

// The chunks the decode needs are the critical ones, the transparency and
// the colour space (small, of fixed size). Every other chunk, known or not,
// is skipped unread, so that no length a chunk claims is ever allocated;
// libpng's own limits guard what is left.
void limitPngReader(png_structp png) {
    static const png_byte kSkipped[] = "bKGD\0eXIf\0hIST\0iCCP\0iTXt\0oFFs\0pCAL\0pHYs\0sBIT\0sCAL\0sPLT\0"
                                       "tEXt\0tIME\0zTXt\0acTL\0fcTL\0fdAT";
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, kSkipped, static_cast<int>(sizeof kSkipped / 5));
    png_set_user_limits(png, Image::kMaxSide, Image::kMaxSide);
    png_set_chunk_cache_max(png, kPngChunkCacheMax);
    png_set_chunk_malloc_max(png, kPngChunkMallocMax);
}

// The raster is as large as the header says, so before it is allocated the
// strips (or tiles) are checked against the bytes there are: each must lie
// inside the file, and together they must be able to hold the picture. A
// codec turns a byte into at most so many bytes of samples (stored data one,
// PackBits 64, deflate about 1032, LZW and JPEG at most a few thousand), so a
// few bytes claiming a large picture are refused here.
const char* stripsCannotHold(TIFF* tif, size_t fileSize, uint32_t w, uint32_t h) {
    uint16_t spp = 1, bps = 1, compression = COMPRESSION_NONE;
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &spp);
    TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &bps);
    TIFFGetFieldDefaulted(tif, TIFFTAG_COMPRESSION, &compression);
    const uint32_t striles = TIFFIsTiled(tif) ? TIFFNumberOfTiles(tif) : TIFFNumberOfStrips(tif);
    if (striles == 0) return "no strips";
    uint64_t held = 0;
    for (uint32_t i = 0; i < striles; ++i) {
        const uint64_t offset = TIFFGetStrileOffset(tif, i);
        const uint64_t count = TIFFGetStrileByteCount(tif, i);
        if (offset > fileSize || count > fileSize - offset) return "its strips run past the end of the file";
        held += count;
        if (held > fileSize) return "its strips hold more bytes than the file";
    }
    uint64_t ratio = 1;
    switch (compression) {
        case COMPRESSION_NONE: ratio = 1; break;
        case COMPRESSION_PACKBITS: ratio = 64; break;
        case COMPRESSION_DEFLATE:
        case COMPRESSION_ADOBE_DEFLATE: ratio = 1032; break;
        default: ratio = 4096; break;
    }
    const uint64_t needed = (uint64_t(w) * spp * bps + 7) / 8 * h;
    if (held * ratio < needed) return "its strips are too short for the picture";
    return nullptr;
}

// libpng's write side: errors are logged and end the encode; output goes to
// a byte vector.
[[noreturn]] void pngError(png_structp png, png_const_charp message) {
    STAGE_LOGE(kTag, "cannot encode PNG: %s", message);
    png_longjmp(png, 1);
}
void pngWarning(png_structp, png_const_charp message) { STAGE_LOGW(kTag, "PNG encode: %s", message); }
void appendPngBytes(png_structp png, png_bytep data, png_size_t size) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

}  // namespace

bool Image::decodePng(const uint8_t* data, size_t size, const std::string& what) {
    // Refuse what no picture of the game can be before libpng sees it: a
    // corrupt header can claim gigapixels in a few bytes.
    uint32_t w = 0, h = 0;
    if (pngHeaderSize(data, size, w, h) && !imageSizeAllowed(w, h)) {
        STAGE_LOGE(kTag, "PNG %s has an unusable size %ux%u (at most %u on a side)", what.c_str(), w, h, kMaxSide);
        return false;
    }
    PngReader reader{data, size, 0, {}};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reader, pngReadError, pngReadWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        STAGE_LOGE(kTag, "cannot decode PNG %s: out of memory", what.c_str());
        return false;
    }
    // Everything that outlives a jump out of libpng is made before it.
    std::vector<uint8_t> pixels;
    std::vector<png_bytep> rows;
    bool alpha = false;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        STAGE_LOGE(kTag, "cannot decode PNG %s: %s", what.c_str(), reader.message.c_str());
        return false;
    }
    png_set_read_fn(png, &reader, readPngBytes);
    limitPngReader(png);
    png_read_info(png, info);
    png_uint_32 width = 0, height = 0;
    int depth = 0, colour = 0;
    png_get_IHDR(png, info, &width, &height, &depth, &colour, nullptr, nullptr, nullptr);
    statedWidth_ = static_cast<int>(width);
    statedHeight_ = static_cast<int>(height);
    const bool transparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    alpha = (colour & PNG_COLOR_MASK_ALPHA) != 0 || transparency;
    // Whatever the file holds comes out as 8-bit RGBA in sRGB, straight alpha.
    png_set_alpha_mode(png, PNG_ALPHA_PNG, PNG_DEFAULT_sRGB);
    if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if ((colour & PNG_COLOR_MASK_COLOR) == 0 && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (transparency) png_set_tRNS_to_alpha(png);
    if (depth == 16) png_set_scale_16(png);
    if ((colour & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
    if (!alpha) png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    if (png_get_rowbytes(png, info) != rowBytes) png_error(png, "unexpected row size after conversion");
    pixels.resize(rowBytes * height);
    rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = pixels.data() + rowBytes * y;
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    width_ = static_cast<int>(width);
    height_ = static_cast<int>(height);
    hasAlpha_ = alpha;
    pixels_ = std::move(pixels);
    return true;
}

bool Image::decodeTiff(const uint8_t* data, size_t size, const std::string& what) {
    TiffSource src{data, static_cast<toff_t>(size), 0};
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    if (!options) {
        STAGE_LOGE(kTag, "cannot decode TIFF %s: out of memory", what.c_str());
        return false;
    }
    // No single buffer libtiff makes for a picture within the size cap needs
    // more than a 16-bit RGBA strip of it.
    TIFFOpenOptionsSetMaxSingleMemAlloc(options, static_cast<tmsize_t>(kMaxImageRasterBytes * 2));
    TIFFOpenOptionsSetErrorHandlerExtR(options, tiffError, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options, tiffWarning, nullptr);
    TIFF* tif = TIFFClientOpenExt(what.c_str(), "rm", &src, tiffRead, tiffWrite, tiffSeek, tiffClose, tiffSize,
                                  tiffMap, tiffUnmap, options);
    TIFFOpenOptionsFree(options);
    if (!tif) {
        STAGE_LOGE(kTag, "cannot decode TIFF %s", what.c_str());
        return false;
    }
    uint32_t w = 0, h = 0;
    uint16_t extra = 0;
    uint16_t* extraTypes = nullptr;
    TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &w);
    TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &h);
    bool alpha = TIFFGetField(tif, TIFFTAG_EXTRASAMPLES, &extra, &extraTypes) == 1 && extra > 0;
    if (!imageSizeAllowed(w, h)) {
        STAGE_LOGE(kTag, "TIFF %s has an unusable size %ux%u (at most %u on a side)", what.c_str(), w, h,
                   kMaxSide);
        TIFFClose(tif);
        return false;
    }
    statedWidth_ = static_cast<int>(w);
    statedHeight_ = static_cast<int>(h);
    if (const char* bad = unusableTiffLayout(tif)) {
        STAGE_LOGE(kTag, "TIFF %s is not a picture this game can show (%s)", what.c_str(), bad);
        TIFFClose(tif);
        return false;
    }
    if (const char* bad = stripsCannotHold(tif, size, w, h)) {
        STAGE_LOGE(kTag, "TIFF %s is damaged (%s)", what.c_str(), bad);
        TIFFClose(tif);
        return false;
    }
    std::vector<uint32_t> raster(static_cast<size_t>(w) * h);
    // Stop at the first damaged strip: a half-decoded picture would show as
    // a blank or torn one instead of the stand-in.
    if (!TIFFReadRGBAImageOriented(tif, w, h, raster.data(), ORIENTATION_TOPLEFT, 1)) {
        STAGE_LOGE(kTag, "cannot decode TIFF %s", what.c_str());
        TIFFClose(tif);
        return false;
    }
    TIFFClose(tif);
    width_ = static_cast<int>(w);
    height_ = static_cast<int>(h);
    hasAlpha_ = alpha;
    pixels_.resize(raster.size() * 4);
    for (size_t i = 0; i < raster.size(); ++i) {
        uint32_t p = raster[i];
        pixels_[i * 4 + 0] = static_cast<uint8_t>(TIFFGetR(p));
        pixels_[i * 4 + 1] = static_cast<uint8_t>(TIFFGetG(p));
        pixels_[i * 4 + 2] = static_cast<uint8_t>(TIFFGetB(p));
        pixels_[i * 4 + 3] = static_cast<uint8_t>(TIFFGetA(p));
    }
    return true;
}

bool Image::encodePng(std::vector<uint8_t>& out, bool withAlpha) const {
    out.clear();
    if (!isValid()) return false;
    // Our pictures are flat cartoon art: the fastest zlib level with no row
    // filter is both the quickest and about the smallest (a 320 × 480 frame
    // in about 2 ms instead of 12 at the default level and adaptive filters).
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        STAGE_LOGE(kTag, "cannot encode PNG: out of memory");
        return false;
    }
    const size_t width = static_cast<size_t>(width_);
    std::vector<uint8_t> row(withAlpha ? 0 : width * 3);
    out.reserve(width * height_);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        out.clear();
        return false;
    }
    png_set_write_fn(png, &out, appendPngBytes, nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width_), static_cast<png_uint_32>(height_), 8,
                 withAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    for (int y = 0; y < height_; ++y) {
        const uint8_t* src = &pixels_[static_cast<size_t>(y) * width * 4];
        if (withAlpha) {
            png_write_row(png, const_cast<png_bytep>(src));
            continue;
        }
        for (size_t x = 0; x < width; ++x) {
            row[x * 3 + 0] = src[x * 4 + 0];
            row[x * 3 + 1] = src[x * 4 + 1];
            row[x * 3 + 2] = src[x * 4 + 2];
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace stage
