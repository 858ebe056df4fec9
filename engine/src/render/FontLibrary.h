#pragma once
// Fonts for labels: a font named by family (or by a font file found on the
// search paths) is resolved to an installed file, and text is laid out and
// drawn into a white picture whose alpha is the glyph coverage. A family that
// is not installed falls back to the platform's best match, logged once per
// name. Finding and rasterising fonts is the platform's (FontFace).

#include <map>
#include <memory>
#include <string>

#include "stage/base/Geometry.h"

namespace stage {

class FontFace;
class Image;

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

class FontLibrary {
public:
    static FontLibrary& instance();

    // The font file for a name; "" when nothing at all can be found.
    std::string resolve(const std::string& fontName);

    // Lays the text out (explicit line breaks, and word wrapping when
    // dimensions.width > 0) and draws it. The picture is `dimensions` big
    // when given (a zero height means "as tall as the text"), else just big
    // enough for the text. False when the font cannot be used.
    bool render(const std::string& text, const std::string& fontName, float fontSize, const Size& dimensions,
                TextHAlignment hAlign, TextVAlignment vAlign, Image& out);

private:
    FontLibrary();
    ~FontLibrary();
    // The opened font file; null when it cannot be used (tried once).
    FontFace* face(const std::string& path);

    std::map<std::string, std::string> resolved_;
    std::map<std::string, std::unique_ptr<FontFace>> faces_;
};

}  // namespace stage
