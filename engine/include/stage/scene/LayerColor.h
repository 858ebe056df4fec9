#pragma once
// A layer filled with one colour and opacity, drawn as a rectangle of its
// content size with its blend function.

#include "stage/base/Types.h"
#include "stage/scene/Layer.h"

namespace stage {

class LayerColor : public Layer {
public:
    // Autoreleased; fills the window.
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    LayerColor();
    bool init() override;
    bool initWithColor(const Color4B& color);
    bool initWithColor(const Color4B& color, float width, float height);

    const BlendFunc& getBlendFunc() const { return blendFunc_; }
    void setBlendFunc(const BlendFunc& blend) { blendFunc_ = blend; }
    // The fill colour with the current opacity.
    Color4B getColor4B() const { return Color4B(color_.r, color_.g, color_.b, opacity_); }
    void changeWidth(float w) { setContentSize(Size(w, contentSize_.height)); }
    void changeHeight(float h) { setContentSize(Size(contentSize_.width, h)); }

    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;

private:
    BlendFunc blendFunc_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
};

}  // namespace stage
