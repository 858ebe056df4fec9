#pragma once
// A line or block of text drawn with a TrueType font. The font is named by
// family ("DejaVu Sans") or by a font file on the search paths; a family that
// is not installed falls back to the closest installed one (logged once). The
// text is white, tinted by the node colour. With dimensions the picture has
// that size and the text wraps at spaces to its width.

#include <string>

#include "stage/scene/Sprite.h"

namespace stage {

class Label : public Sprite {
public:
    enum class HAlign { Left, Center, Right };
    enum class VAlign { Top, Center, Bottom };

    // Autoreleased.
    static Label* create(const std::string& text, const std::string& fontName, float fontSize);
    static Label* create(const std::string& text, const std::string& fontName, float fontSize,
                         const Size& dimensions, HAlign hAlign, VAlign vAlign = VAlign::Top);

    Label();
    ~Label() override;
    bool initWithString(const std::string& text, const std::string& fontName, float fontSize,
                        const Size& dimensions, HAlign hAlign, VAlign vAlign);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontName(const std::string& name);
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return dimensions_; }
    void setHorizontalAlignment(HAlign a);
    HAlign getHorizontalAlignment() const { return hAlign_; }
    void setVerticalAlignment(VAlign a);
    VAlign getVerticalAlignment() const { return vAlign_; }

private:
    void rebuild();

    std::string text_;
    std::string fontName_;
    float fontSize_ = 12.f;
    Size dimensions_;
    HAlign hAlign_ = HAlign::Center;
    VAlign vAlign_ = VAlign::Top;
    Texture2D* textTexture_ = nullptr;
};

}  // namespace stage
