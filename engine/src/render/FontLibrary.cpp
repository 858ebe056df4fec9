/*
 * Turns a string and a font name into a picture in one pass: render() resolves the name to a file,
 * opens that file as a FreeType face, breaks the text into measured lines and then draws them
 * glyph by glyph. Name lookups and opened faces are kept in two maps, and failures are kept there
 * too, so a bad name or file is tried and logged once. A cached face keeps the pixel size last set
 * on it, so render() sets the size before it measures anything.
 */
#include "render/FontLibrary.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <strings.h>
#include <vector>

#include "stage/base/Log.h"
#include "stage/platform/FileUtils.h"
#include "stage/render/Image.h"

namespace stage {

namespace {

const char* kTag = "FONT";

// The top bits of the lead byte choose the sequence length. A byte that starts no sequence, or one
// whose sequence would run past the end of the string, becomes U+FFFD and uses up one byte, so the
// loop always moves on.
std::vector<uint32_t> decodeUtf8(const std::string& s) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        uint32_t cp = 0xfffd;
        size_t n = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c >> 5) == 6 && i + 1 < s.size()) {
            // For example C3 A9 gives (0x03 << 6) | 0x29 = 0xE9, which is é.
            cp = ((c & 0x1f) << 6) | (s[i + 1] & 0x3f);
            n = 2;
        } else if ((c >> 4) == 14 && i + 2 < s.size()) {
            cp = ((c & 0x0f) << 12) | ((s[i + 1] & 0x3f) << 6) | (s[i + 2] & 0x3f);
            n = 3;
        } else if ((c >> 3) == 30 && i + 3 < s.size()) {
            cp = ((c & 0x07) << 18) | ((s[i + 1] & 0x3f) << 12) | ((s[i + 2] & 0x3f) << 6) | (s[i + 3] & 0x3f);
            n = 4;
        }
        out.push_back(cp);
        i += n;
    }
    return out;
}

// Looks only at what follows the last dot, ignoring case, so "Title.TTF" counts as a file while a
// family name that merely contains a dot does not.
bool hasFontExtension(const std::string& name) {
    auto dot = name.rfind('.');
    if (dot == std::string::npos) return false;
    std::string ext = name.substr(dot + 1);
    for (auto& ch : ext) ch = static_cast<char>(tolower(ch));
    return ext == "ttf" || ext == "otf" || ext == "ttc";
}

}  // namespace

FontLibrary& FontLibrary::instance() {
    static FontLibrary lib;
    return lib;
}

// If FreeType fails to start, library_ stays null: resolve() still works, but face() and therefore
// render() fail.
FontLibrary::FontLibrary() {
    if (FT_Init_FreeType(&library_) != 0) {
        STAGE_LOGE(kTag, "FreeType does not start");
        library_ = nullptr;
    }
}

FontLibrary::~FontLibrary() {
    // Faces belong to the library object, so they must be released before it. Files that failed to
    // open are stored as null and skipped.
    for (auto& kv : faces_)
        if (kv.second) FT_Done_Face(kv.second);
    if (library_) FT_Done_FreeType(library_);
    // Let fontconfig free its configuration too (only at process end).
    FcFini();
}

// Tries the cache, then the search paths if the name looks like a file, then fontconfig by family.
std::string FontLibrary::resolve(const std::string& fontName) {
    auto it = resolved_.find(fontName);
    if (it != resolved_.end()) return it->second;
    std::string path;
    if (hasFontExtension(fontName)) path = FileUtils::getInstance()->fullPathForFilename(fontName);
    if (path.empty()) {
        // A file name that is not shipped is still taken as a family name
        // ("Marker Felt.ttf" asks for "Marker Felt").
        std::string family = fontName;
        if (hasFontExtension(family)) family = family.substr(0, family.rfind('.'));
        FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
        if (pat) {
            // Both substitutions must run before FcFontMatch, which expects a pattern with the
            // configured rules and defaults already filled in.
            FcConfigSubstitute(nullptr, pat, FcMatchPattern);
            FcDefaultSubstitute(pat);
            FcResult result = FcResultNoMatch;
            FcPattern* match = FcFontMatch(nullptr, pat, &result);
            if (match) {
                FcChar8* file = nullptr;
                FcChar8* got = nullptr;
                // The strings returned here belong to match, so path and gotFamily take copies
                // before the pattern is destroyed.
                if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) path = reinterpret_cast<char*>(file);
                FcPatternGetString(match, FC_FAMILY, 0, &got);
                std::string gotFamily = got ? reinterpret_cast<char*>(got) : "";
                // Family names are compared without case, so asking for "arial" and getting
                // "Arial" gives no warning.
                if (!path.empty() && strcasecmp(gotFamily.c_str(), family.c_str()) != 0)
                    STAGE_LOGW(kTag, "font \"%s\" is not installed; using \"%s\" (%s)", fontName.c_str(),
                               gotFamily.c_str(), path.c_str());
                FcPatternDestroy(match);
            }
            FcPatternDestroy(pat);
        }
        if (path.empty()) STAGE_LOGE(kTag, "no font at all for \"%s\"", fontName.c_str());
    }
    // An empty path is stored as well, so a name that failed is not looked up again while the
    // program runs.
    resolved_[fontName] = path;
    return path;
}

// The returned face stays owned by faces_ and callers must not free it. Null means the file could
// not be opened.
FT_FaceRec_* FontLibrary::face(const std::string& path) {
    auto it = faces_.find(path);
    if (it != faces_.end()) return it->second;
    FT_Face f = nullptr;
    if (!library_ || FT_New_Face(library_, path.c_str(), 0, &f) != 0) {
        STAGE_LOGE(kTag, "cannot open font file %s", path.c_str());
        f = nullptr;
    }
    faces_[path] = f;
    return f;
}

bool FontLibrary::render(const std::string& text, const std::string& fontName, float fontSize,
                         const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign, Image& out) {
    std::string path = resolve(fontName);
    if (path.empty()) return false;
    FT_Face f = face(path);
    if (!f) return false;
    // Clamps to 1..512 and rounds to the nearest whole pixel: 17.6 becomes 18, 0 becomes 1 and 600
    // becomes 512.
    unsigned px = static_cast<unsigned>(std::max(1.f, std::min(512.f, fontSize)) + 0.5f);
    FT_Set_Pixel_Sizes(f, 0, px);
    // FreeType gives these metrics in 1/64 pixel, so shifting by 6 yields whole pixels: 640
    // becomes 10.
    const int ascender = static_cast<int>(f->size->metrics.ascender >> 6);
    const int lineHeight = std::max(1, static_cast<int>(f->size->metrics.height >> 6));

    auto advance = [&](uint32_t cp) -> int {
        if (FT_Load_Char(f, cp, FT_LOAD_DEFAULT) != 0) return 0;
        return static_cast<int>(f->glyph->advance.x >> 6);
    };

    // Lines of code points, wrapped at spaces to the width when one is given.
    const int maxWidth = dimensions.width > 0 ? static_cast<int>(dimensions.width) : 0;
    // lines and widths grow together, one width per line. Starting with one empty line means empty
    // text still gives a picture one line high.
    std::vector<std::vector<uint32_t>> lines(1);
    std::vector<uint32_t> cps = decodeUtf8(text);
    std::vector<int> widths(1, 0);
    for (size_t i = 0; i < cps.size(); ++i) {
        uint32_t cp = cps[i];
        if (cp == '\n') {
            lines.emplace_back();
            widths.push_back(0);
            continue;
        }
        int a = advance(cp);
        auto& line = lines.back();
        // A space never starts a wrap, so it may hang over the edge; it is dropped if the next
        // character then breaks the line there. The !line.empty() test lets a character wider than
        // the whole width stand on its own line.
        if (maxWidth > 0 && widths.back() + a > maxWidth && !line.empty() && cp != ' ') {
            // Break at the last space of the line, or mid-word if it has none.
            auto sp = std::find(line.rbegin(), line.rend(), static_cast<uint32_t>(' '));
            std::vector<uint32_t> carry;
            if (sp != line.rend()) {
                // cut is the index just after the last space. For "ab cd" the reverse distance is
                // 2, so cut is 3: "cd" is carried over and the line shrinks to "ab", losing the
                // space.
                size_t cut = line.size() - (sp - line.rbegin());
                carry.assign(line.begin() + cut, line.end());
                line.resize(cut - 1);
            }
            int w = 0;
            // Both parts are measured again, because the running width still counted the dropped
            // space and the carried word.
            for (uint32_t c : line) w += advance(c);
            widths.back() = w;
            lines.push_back(carry);
            int cw = 0;
            for (uint32_t c : carry) cw += advance(c);
            widths.push_back(cw);
        }
        // The same test also drops spaces that follow an explicit line break when a width is
        // given.
        if (lines.back().empty() && cp == ' ' && lines.size() > 1 && maxWidth > 0) continue;  // no leading space after a wrap
        lines.back().push_back(cp);
        widths.back() += a;
    }

    int textW = 1;
    for (int w : widths) textW = std::max(textW, w);
    int textH = lineHeight * static_cast<int>(lines.size());
    int W = dimensions.width > 0 ? static_cast<int>(dimensions.width) : textW;
    int H = dimensions.height > 0 ? static_cast<int>(dimensions.height) : textH;
    // Text that does not fit the final size is clipped by the bounds tests in the drawing loop.
    W = std::max(1, std::min(W, 4096));
    H = std::max(1, std::min(H, 4096));

    std::vector<uint8_t> px4(static_cast<size_t>(W) * H * 4, 0);
    // Colour is white everywhere, even where alpha is 0; drawing below changes only the alpha
    // byte.
    for (size_t i = 0; i < px4.size(); i += 4) px4[i] = px4[i + 1] = px4[i + 2] = 255;
    int top = 0;
    // With H = 100 and textH = 40 the text starts at row 30. Text taller than the picture gives a
    // negative top, and the rows above the edge are skipped.
    if (vAlign == TextVAlignment::Center) top = (H - textH) / 2;
    if (vAlign == TextVAlignment::Bottom) top = H - textH;
    for (size_t l = 0; l < lines.size(); ++l) {
        int x = 0;
        if (hAlign == TextHAlignment::Center) x = (W - widths[l]) / 2;
        if (hAlign == TextHAlignment::Right) x = W - widths[l];
        int baseline = top + static_cast<int>(l) * lineHeight + ascender;
        for (uint32_t cp : lines[l]) {
            // A glyph that cannot be loaded leaves the pen where it is, matching the zero width
            // advance() gave it.
            if (FT_Load_Char(f, cp, FT_LOAD_RENDER) != 0) continue;
            FT_GlyphSlot g = f->glyph;
            const FT_Bitmap& bm = g->bitmap;
            // bitmap_top counts upwards from the baseline while picture rows count downwards,
            // hence the subtraction.
            int gx = x + g->bitmap_left, gy = baseline - g->bitmap_top;
            for (unsigned row = 0; row < bm.rows; ++row) {
                int yy = gy + static_cast<int>(row);
                if (yy < 0 || yy >= H) continue;
                for (unsigned col = 0; col < bm.width; ++col) {
                    int xx = gx + static_cast<int>(col);
                    if (xx < 0 || xx >= W) continue;
                    uint8_t cov = bm.buffer[row * bm.pitch + col];
                    uint8_t& a = px4[(static_cast<size_t>(yy) * W + xx) * 4 + 3];
                    // Neighbouring glyph boxes can overlap. Keeping the larger coverage stops the
                    // empty corner of one glyph from erasing the edge of another.
                    a = std::max(a, cov);
                }
            }
            x += static_cast<int>(g->advance.x >> 6);
        }
    }
    return out.initWithRawData(px4.data(), W, H);
}

}  // namespace stage
