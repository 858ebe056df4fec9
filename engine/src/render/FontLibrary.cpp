/*
 * Draws text into an RGBA image. `render` resolves the font name to a file, opens or reuses its
 * face, breaks the text into lines and copies each glyph's coverage into the alpha of white
 * pixels. Names and faces are cached in the single instance, failures included. A face has one
 * pixel size at a time, so `render` sets it before measuring or drawing.
 */
#include "render/FontLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <strings.h>
#include <vector>

#include "render/FontFace.h"
#include "stage/base/Log.h"
#include "stage/platform/FileUtils.h"
#include "stage/render/Image.h"

namespace stage {

namespace {

const char* kTag = "FONT";

// The bytes E2 82 AC give 0x2000 + 0x80 + 0x2C = 0x20AC, the euro sign. A byte that starts no
// sequence, or one whose sequence runs past the end, gives U+FFFD and moves on by one byte.
std::vector<uint32_t> decodeUtf8(const std::string& s) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        uint32_t cp = 0xfffd;
        size_t n = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c >> 5) == 6 && i + 1 < s.size()) {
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

FontLibrary::FontLibrary() = default;

FontLibrary::~FontLibrary() {
    // Every face must be gone before shutdown; left to themselves, the members would be destroyed
    // only after this body.
    faces_.clear();
    FontFace::shutdown();
}

// Looks for a shipped file first, then for an installed family.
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
        std::string gotFamily;
        path = FontFace::findInstalled(family, gotFamily);
        if (!path.empty() && strcasecmp(gotFamily.c_str(), family.c_str()) != 0)
            STAGE_LOGW(kTag, "font \"%s\" is not installed; using \"%s\" (%s)", fontName.c_str(), gotFamily.c_str(),
                       path.c_str());
        if (path.empty()) STAGE_LOGE(kTag, "no font at all for \"%s\"", fontName.c_str());
    }
    // An empty path is cached too, so a missing font is logged once and not at every label. A name
    // already resolved does not notice search paths added later.
    resolved_[fontName] = path;
    return path;
}

FontFace* FontLibrary::face(const std::string& path) {
    auto it = faces_.find(path);
    if (it != faces_.end()) return it->second.get();
    // A failed open leaves a null entry, so the file is not tried again.
    return (faces_[path] = FontFace::open(path)).get();
}

bool FontLibrary::render(const std::string& text, const std::string& fontName, float fontSize,
                         const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign, Image& out) {
    std::string path = resolve(fontName);
    if (path.empty()) return false;
    FontFace* f = face(path);
    if (!f) return false;
    // Limits the size to 1 to 512 and rounds to the nearest pixel: 17.6 gives 18 and 0.3 gives 1.
    unsigned px = static_cast<unsigned>(std::max(1.f, std::min(512.f, fontSize)) + 0.5f);
    f->setPixelSize(px);
    const int ascender = f->ascender();
    const int lineHeight = std::max(1, f->lineHeight());

    auto advance = [&](uint32_t cp) -> int { return f->advance(cp); };

    // Lines of code points, wrapped at spaces to the width when one is given.
    const int maxWidth = dimensions.width > 0 ? static_cast<int>(dimensions.width) : 0;
    std::vector<std::vector<uint32_t>> lines(1);
    std::vector<uint32_t> cps = decodeUtf8(text);
    // Runs beside `lines`: each entry is the sum of the advances on its line, and every change to
    // one must be made to the other.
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
        // A space never starts a wrap; it may hang over the edge and is dropped if the next letter
        // breaks there. A line that is still empty takes its character however narrow the width,
        // so each line makes progress.
        if (maxWidth > 0 && widths.back() + a > maxWidth && !line.empty() && cp != ' ') {
            // Break at the last space of the line, or mid-word if it has none.
            auto sp = std::find(line.rbegin(), line.rend(), static_cast<uint32_t>(' '));
            std::vector<uint32_t> carry;
            if (sp != line.rend()) {
                // For "ab cd" the space is 2 places from the reverse start, so cut is 5 - 2 = 3:
                // "cd" is carried over, and resizing to 2 drops the space.
                size_t cut = line.size() - (sp - line.rbegin());
                carry.assign(line.begin() + cut, line.end());
                line.resize(cut - 1);
            }
            int w = 0;
            for (uint32_t c : line) w += advance(c);
            widths.back() = w;
            // This may move the lines in memory, so `line` must not be used after it; the code
            // below goes back to lines.back().
            lines.push_back(carry);
            int cw = 0;
            for (uint32_t c : carry) cw += advance(c);
            widths.push_back(cw);
        }
        if (lines.back().empty() && cp == ' ' && lines.size() > 1 && maxWidth > 0) continue;  // no leading space after a wrap
        lines.back().push_back(cp);
        widths.back() += a;
    }

    int textW = 1;
    for (int w : widths) textW = std::max(textW, w);
    int textH = lineHeight * static_cast<int>(lines.size());
    int W = dimensions.width > 0 ? static_cast<int>(dimensions.width) : textW;
    int H = dimensions.height > 0 ? static_cast<int>(dimensions.height) : textH;
    // Keeps the image between 1 and 4096 pixels a side, so the buffer is at most 64 MiB. Text
    // beyond the edge is clipped while drawing.
    W = std::max(1, std::min(W, 4096));
    H = std::max(1, std::min(H, 4096));

    std::vector<uint8_t> px4(static_cast<size_t>(W) * H * 4, 0);
    // Every pixel is white, even where alpha is 0; only alpha carries the shape of the text.
    for (size_t i = 0; i < px4.size(); i += 4) px4[i] = px4[i + 1] = px4[i + 2] = 255;
    int top = 0;
    // Negative when the text is taller than the image; the row check below then drops what falls
    // outside.
    if (vAlign == TextVAlignment::Center) top = (H - textH) / 2;
    if (vAlign == TextVAlignment::Bottom) top = H - textH;
    for (size_t l = 0; l < lines.size(); ++l) {
        int x = 0;
        if (hAlign == TextHAlignment::Center) x = (W - widths[l]) / 2;
        if (hAlign == TextHAlignment::Right) x = W - widths[l];
        int baseline = top + static_cast<int>(l) * lineHeight + ascender;
        for (uint32_t cp : lines[l]) {
            FontFace::Glyph g;
            // A glyph the font cannot draw is skipped and the pen stays where it is.
            if (!f->glyph(cp, g)) continue;
            // Glyph offsets count upwards and image rows downwards, so `top` is subtracted from
            // the baseline.
            int gx = x + g.left, gy = baseline - g.top;
            for (int row = 0; row < g.rows; ++row) {
                int yy = gy + row;
                if (yy < 0 || yy >= H) continue;
                for (int col = 0; col < g.width; ++col) {
                    int xx = gx + col;
                    if (xx < 0 || xx >= W) continue;
                    uint8_t cov = g.coverage[static_cast<size_t>(row) * g.pitch + col];
                    uint8_t& a = px4[(static_cast<size_t>(yy) * W + xx) * 4 + 3];
                    // Takes the larger value, so where two glyph boxes overlap the empty part of
                    // one does not erase the other.
                    a = std::max(a, cov);
                }
            }
            x += g.advance;
        }
    }
    return out.initWithRawData(px4.data(), W, H);
}

}  // namespace stage
