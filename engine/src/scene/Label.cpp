/*
 * Renders a string into a texture and shows it through the sprite base class. The setters store
 * one property and call rebuild, which redraws the whole text from the stored fields, so several
 * changes in a row cost one render apiece. One texture object is kept for the label's lifetime and
 * refilled by successful renders.
 */
#include "stage/scene/Label.h"

#include "render/FontLibrary.h"
#include "stage/base/Log.h"
#include "stage/render/Image.h"
#include "stage/render/Texture2D.h"

namespace stage {

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize) {
    return create(text, fontName, fontSize, Size(), HAlign::Center, VAlign::Top);
}

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize, const Size& dimensions,
                     HAlign hAlign, VAlign vAlign) {
    auto* l = new Label();
    l->initWithString(text, fontName, fontSize, dimensions, hAlign, vAlign);
    l->autorelease();
    return l;
}

Label::Label() = default;

Label::~Label() {
    // Drops the reference taken by new in rebuild; it is null if no render ever succeeded.
    if (textTexture_) textTexture_->release();
}

bool Label::initWithString(const std::string& text, const std::string& fontName, float fontSize,
                           const Size& dimensions, HAlign hAlign, VAlign vAlign) {
    Sprite::init();
    text_ = text;
    fontName_ = fontName;
    fontSize_ = fontSize;
    dimensions_ = dimensions;
    hAlign_ = hAlign;
    vAlign_ = vAlign;
    // Must come last, since rebuild reads the fields assigned above.
    rebuild();
    return true;
}

void Label::setString(const std::string& text) {
    // Rendering is costly, so setting the same text again keeps the current picture.
    if (text == text_) return;
    text_ = text;
    rebuild();
}

void Label::setFontName(const std::string& name) {
    fontName_ = name;
    rebuild();
}

void Label::setFontSize(float size) {
    fontSize_ = size;
    rebuild();
}

void Label::setDimensions(const Size& dimensions) {
    dimensions_ = dimensions;
    rebuild();
}

void Label::setHorizontalAlignment(HAlign a) {
    hAlign_ = a;
    rebuild();
}

void Label::setVerticalAlignment(VAlign a) {
    vAlign_ = a;
    rebuild();
}

void Label::rebuild() {
    Image img;
    // The casts need HAlign and VAlign to keep the same numeric values as the font library's
    // enums.
    bool ok = FontLibrary::instance().render(text_, fontName_, fontSize_, dimensions_,
                                             static_cast<TextHAlignment>(hAlign_),
                                             static_cast<TextVAlignment>(vAlign_), img);
    if (!ok) {
        STAGE_LOGE("LABEL", "cannot draw text \"%s\" with font \"%s\"", text_.c_str(), fontName_.c_str());
        // An empty rect leaves nothing to draw, so the previous text does not stay on screen; the
        // texture is kept for the next successful render.
        setTextureRect(Rect(0, 0, 0, 0));
        return;
    }
    if (!textTexture_) textTexture_ = new Texture2D();
    // White text with coverage in alpha; premultiplied by the texture.
    textTexture_->initWithRGBA(img.data().data(), img.width(), img.height());
    setTexture(textTexture_);
    setTextureRect(Rect(0, 0, static_cast<float>(img.width()), static_cast<float>(img.height())));
}

}  // namespace stage
