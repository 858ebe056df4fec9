#pragma once
// One font file opened by the platform's rasteriser (FreeType and fontconfig
// on the desktop, stb_truetype and a bundled font in the browser), used at
// one pixel size at a time. FontLibrary lays text out with it.

#include <cstdint>
#include <memory>
#include <string>

namespace stage {

class FontFace {
public:
    struct Glyph {
        int left = 0, top = 0;           // bitmap origin from the pen, y up
        int width = 0, rows = 0, pitch = 0;
        const uint8_t* coverage = nullptr;  // rows × pitch bytes
        int advance = 0;                 // pixels to the next pen position
    };

    // Opens a font file; null, after a log line, when it cannot be used.
    static std::unique_ptr<FontFace> open(const std::string& path);
    // An installed font file for a family name, and the family actually
    // found in `found`; "" when there is none at all.
    static std::string findInstalled(const std::string& family, std::string& found);
    // Lets the platform free what it keeps for finding fonts (process end,
    // after every face is gone).
    static void shutdown();

    virtual ~FontFace() = default;
    virtual void setPixelSize(unsigned px) = 0;
    virtual int ascender() const = 0;
    virtual int lineHeight() const = 0;
    virtual int advance(uint32_t codePoint) = 0;
    // Rasterises one glyph; its coverage stays valid until the next call.
    // False when the font cannot draw it.
    virtual bool glyph(uint32_t codePoint, Glyph& out) = 0;
};

}  // namespace stage
