#include "stage/scene/LayerColor.h"

#include "stage/core/Director.h"
#include "stage/render/Renderer.h"

namespace stage {

LayerColor* LayerColor::create() {
    LayerColor* layer = new LayerColor();
    layer->init();
    layer->autorelease();
    return layer;
}

LayerColor* LayerColor::create(const Color4B& color) {
    LayerColor* layer = new LayerColor();
    layer->initWithColor(color);
    layer->autorelease();
    return layer;
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    LayerColor* layer = new LayerColor();
    layer->initWithColor(color, width, height);
    layer->autorelease();
    return layer;
}

LayerColor::LayerColor() = default;

// Without a colour the layer covers the window but is fully transparent.
bool LayerColor::init() { return initWithColor(Color4B(0, 0, 0, 0)); }

bool LayerColor::initWithColor(const Color4B& color) {
    Size win = Director::getInstance()->getWinSize();
    return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    Layer::init();
    color_ = Color3B(color.r, color.g, color.b);
    opacity_ = color.a;
    // Must follow Layer::init, which sets the window size and would overwrite this one.
    setContentSize(Size(width, height));
    return true;
}

namespace {

// A colour of alpha 0 leaves the frame as it was under these blends: the source
// term is zero (its colour is premultiplied, weighted by its alpha, or not
// used) and the frame is kept whole. Such a layer is a plain holder of
// children, and drawing its quad would blend a frame's worth of nothing.
bool drawsNothing(uint8_t opacity, const BlendFunc& blend) {
    if (opacity != 0) return false;
    bool srcVanishes = blend.src == blend::ONE || blend.src == blend::SRC_ALPHA || blend.src == blend::ZERO;
    bool dstKept = blend.dst == blend::ONE_MINUS_SRC_ALPHA || blend.dst == blend::ONE;
    return srcVanishes && dstKept;
}

}  // namespace

void LayerColor::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    if (!renderer) return;
    const BlendFunc& blend = getBlendFunc();
    if (drawsNothing(getOpacity(), blend)) return;
    const Size& s = getContentSize();
    const Point corners[4] = {Point(0, 0), Point(s.width, 0), Point(0, s.height), Point(s.width, s.height)};
    RenderVertex quad[4];
    for (int i = 0; i < 4; ++i) {
        Point p = nodeToWorld.apply(corners[i]);
        quad[i] = RenderVertex{p.x, p.y, 0.f, 0.f, 0, 0, 0, 0};
        setVertexColor(quad[i], getColor(), getOpacity(), blend);
    }
    renderer->drawColorQuad(quad, blend);
}

}  // namespace stage
