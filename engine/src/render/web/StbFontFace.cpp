// The browser build's fonts: one font file bundled with the game's data (a
// Debian font, packed beside the pictures) stands for every family, and
// stb_truetype rasterises it.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "render/FontFace.h"
#include "stage/base/Log.h"
#include "stage/platform/FileUtils.h"

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "stb_truetype.h"
#pragma GCC diagnostic pop

namespace stage {

namespace {

// Passed to every log call in this file.
const char* kTag = "FONT";
// Where the page's data puts the bundled font, and the family it is.
const char* kBundledFont = "/fonts/DejaVuSans.ttf";
// findInstalled reports this name whatever family was asked for, so it has to match the font
// behind kBundledFont.
const char* kBundledFamily = "DejaVu Sans";
// Font files beyond this are not fonts a page ships.
const size_t kMaxFontBytes = 32u << 20;

// Owns the font's bytes together with the stb state that points into them. setPixelSize has to run
// before the metrics or glyphs are used: until then scale_ is 1 and both line metrics are 0.
class StbFontFace : public FontFace {
public:
    bool load(const std::string& path) {
        if (!FileUtils::getInstance()->readFile(path, bytes_, kMaxFontBytes) || bytes_.empty()) return false;
        // Index 0 picks the first font of a collection, or the only one in a plain font file; a
        // negative offset means the data is no font stb knows. stbtt_InitFont copies nothing, so
        // bytes_ must stay unchanged for as long as info_ is used.
        const int offset = stbtt_GetFontOffsetForIndex(bytes_.data(), 0);
        return offset >= 0 && stbtt_InitFont(&info_, bytes_.data(), offset) != 0;
    }

    void setPixelSize(unsigned px) override {
        // As FreeType's pixel size: the em square is px pixels.
        scale_ = stbtt_ScaleForMappingEmToPixels(&info_, static_cast<float>(px));
        int ascent = 0, descent = 0, gap = 0;
        stbtt_GetFontVMetrics(&info_, &ascent, &descent, &gap);
        ascender_ = static_cast<int>(std::ceil(ascent * scale_));
        // The descent is negative in font units, so subtracting it adds the depth below the
        // baseline. With ascent 1900, descent -480, gap 0 and scale 0.01, the line is 23.8 pixels
        // high and rounds up to 24.
        lineHeight_ = static_cast<int>(std::ceil((ascent - descent + gap) * scale_));
    }
    int ascender() const override { return ascender_; }
    int lineHeight() const override { return lineHeight_; }
    int advance(uint32_t cp) override {
        int adv = 0, lsb = 0;
        stbtt_GetCodepointHMetrics(&info_, static_cast<int>(cp), &adv, &lsb);
        return static_cast<int>(std::lround(adv * scale_));
    }
    // The coverage handed out points into bitmap_, which the next call overwrites, so a caller
    // must use or copy it first. A blank such as a space yields a 0 by 0 box and skips
    // rasterising, yet still succeeds with its advance.
    bool glyph(uint32_t cp, Glyph& out) override {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetCodepointBitmapBox(&info_, static_cast<int>(cp), scale_, scale_, &x0, &y0, &x1, &y1);
        out.width = std::max(0, x1 - x0);
        out.rows = std::max(0, y1 - y0);
        out.pitch = out.width;
        out.left = x0;
        // stb's box has y growing downwards from the baseline, so a y0 of -12 becomes a top of 12
        // pixels above it.
        out.top = -y0;
        bitmap_.assign(static_cast<size_t>(out.width) * out.rows, 0);
        if (!bitmap_.empty())
            stbtt_MakeCodepointBitmap(&info_, bitmap_.data(), out.width, out.rows, out.pitch, scale_, scale_,
                                      static_cast<int>(cp));
        out.coverage = bitmap_.data();
        out.advance = advance(cp);
        return true;
    }

private:
    std::vector<uint8_t> bytes_;
    std::vector<uint8_t> bitmap_;
    stbtt_fontinfo info_{};
    float scale_ = 1.f;
    int ascender_ = 0, lineHeight_ = 0;
};

}  // namespace

std::unique_ptr<FontFace> FontFace::open(const std::string& path) {
    auto face = std::make_unique<StbFontFace>();
    if (!face->load(path)) {
        STAGE_LOGE(kTag, "cannot open font file %s", path.c_str());
        return nullptr;
    }
    return face;
}

std::string FontFace::findInstalled(const std::string&, std::string& found) {
    if (!FileUtils::getInstance()->isFileExist(kBundledFont)) {
        found.clear();
        return "";
    }
    found = kBundledFamily;
    return kBundledFont;
}

void FontFace::shutdown() {}

}  // namespace stage
