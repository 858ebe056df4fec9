// The desktop's fonts: fontconfig finds installed families, FreeType opens
// and rasterises the files.
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>

#include "render/FontFace.h"
#include "stage/base/Log.h"

namespace stage {

namespace {

const char* kTag = "FONT";

// The FreeType library, alive while any face is.
std::shared_ptr<FT_LibraryRec_> sharedLibrary() {
    // Held weakly, so this static never keeps FreeType running by itself. When the last face lets
    // go of its share the library shuts down, and the next call finds lock() empty and starts a
    // new one.
    static std::weak_ptr<FT_LibraryRec_> shared;
    std::shared_ptr<FT_LibraryRec_> lib = shared.lock();
    if (lib) return lib;
    FT_Library raw = nullptr;
    if (FT_Init_FreeType(&raw) != 0) {
        STAGE_LOGE(kTag, "FreeType does not start");
        return nullptr;
    }
    lib.reset(raw, [](FT_Library l) { FT_Done_FreeType(l); });
    shared = lib;
    return lib;
}

// Owns one open face and a share of the library. The metrics and glyphs come out at the size last
// given to setPixelSize, so that call comes before measuring or drawing.
class FreeTypeFontFace : public FontFace {
public:
    FreeTypeFontFace(std::shared_ptr<FT_LibraryRec_> library, FT_Face face)
        : library_(std::move(library)), face_(face) {}
    // The destructor body runs before the members are destroyed, so the face is closed while its
    // library is still alive.
    ~FreeTypeFontFace() override { FT_Done_Face(face_); }

    // A width of 0 tells FreeType to use the height for both.
    void setPixelSize(unsigned px) override { FT_Set_Pixel_Sizes(face_, 0, px); }
    // FreeType gives these sizes in 64ths of a pixel, and the shift drops the fraction: 1250 >> 6
    // is 19.
    int ascender() const override { return static_cast<int>(face_->size->metrics.ascender >> 6); }
    int lineHeight() const override { return static_cast<int>(face_->size->metrics.height >> 6); }
    int advance(uint32_t cp) override {
        if (FT_Load_Char(face_, cp, FT_LOAD_DEFAULT) != 0) return 0;
        return static_cast<int>(face_->glyph->advance.x >> 6);
    }
    // The coverage is not copied: it points into the face's single glyph slot, which the next
    // glyph() or advance() call overwrites. Rows lie pitch bytes apart, which can differ from the
    // width.
    bool glyph(uint32_t cp, Glyph& out) override {
        if (FT_Load_Char(face_, cp, FT_LOAD_RENDER) != 0) return false;
        FT_GlyphSlot g = face_->glyph;
        out.left = g->bitmap_left;
        out.top = g->bitmap_top;
        out.width = static_cast<int>(g->bitmap.width);
        out.rows = static_cast<int>(g->bitmap.rows);
        out.pitch = g->bitmap.pitch;
        out.coverage = g->bitmap.buffer;
        out.advance = static_cast<int>(g->advance.x >> 6);
        return true;
    }

private:
    std::shared_ptr<FT_LibraryRec_> library_;
    FT_Face face_;
};

}  // namespace

std::unique_ptr<FontFace> FontFace::open(const std::string& path) {
    std::shared_ptr<FT_LibraryRec_> library = sharedLibrary();
    FT_Face face = nullptr;
    if (!library || FT_New_Face(library.get(), path.c_str(), 0, &face) != 0) {
        STAGE_LOGE(kTag, "cannot open font file %s", path.c_str());
        return nullptr;
    }
    return std::make_unique<FreeTypeFontFace>(std::move(library), face);
}

// Fontconfig answers with its nearest font even when the family is not installed, so `found` tells
// the caller which family it really got. The path is empty when nothing matched.
std::string FontFace::findInstalled(const std::string& family, std::string& found) {
    std::string path;
    found.clear();
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    if (!pat) return path;
    // FcFontMatch expects both substitutions to have been applied to the pattern first.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    if (match) {
        FcChar8* file = nullptr;
        FcChar8* got = nullptr;
        // Both strings belong to the match, so they are copied before it is destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) path = reinterpret_cast<char*>(file);
        FcPatternGetString(match, FC_FAMILY, 0, &got);
        if (got) found = reinterpret_cast<char*>(got);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    return path;
}

// Lets fontconfig free its configuration too.
void FontFace::shutdown() { FcFini(); }

}  // namespace stage
