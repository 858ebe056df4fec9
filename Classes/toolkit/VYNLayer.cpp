/*
 * Builds plain and coloured layers and hangs them on a parent. Each factory creates and
 * initialises its layer, then ends in attach, which settles ownership. The plain factory also sets
 * plain_, which draw reads to skip the colour fill.
 */
#include "VYNLayer.h"

#include "stage/base/Check.h"
#include "stage/base/Types.h"

namespace {
// Each cast keeps the low 8 bits instead of clamping: 255 stays 255, 300 becomes 44 and -1 becomes
// 255.
stage::Color4B color8(int r, int g, int b, int a) {
    return stage::Color4B(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b),
                          static_cast<uint8_t>(a));
}
}  // namespace

VYNLayer* VYNLayer::attach(VYNLayer* layer, stage::Node* parent) {
    // Gives up the creating reference, so the parent's hold is what keeps the layer alive. Without
    // a parent the layer is still returned, but lasts only until the pool is drained unless the
    // caller retains it.
    layer->autorelease();
    STAGE_CHECK(parent != nullptr, "layerAdd needs a parent");
    if (parent) parent->addChild(layer);
    return layer;
}

VYNLayer* VYNLayer::layerAdd(stage::Node* parent) {
    VYNLayer* layer = new VYNLayer();
    layer->init();
    layer->plain_ = true;
    return attach(layer, parent);
}

VYNLayer* VYNLayer::layerAdd(stage::Node* parent, int r, int g, int b, int a) {
    VYNLayer* layer = new VYNLayer();
    layer->initWithColor(color8(r, g, b, a));
    return attach(layer, parent);
}

VYNLayer* VYNLayer::layerAdd(stage::Node* parent, int r, int g, int b, int a, float width, float height) {
    VYNLayer* layer = new VYNLayer();
    layer->initWithColor(color8(r, g, b, a), width, height);
    return attach(layer, parent);
}

stage::Point VYNLayer::VYNconvertToNodeSpace(stage::Point& point) const {
    point = convertToNodeSpace(point);
    return point;
}

void VYNLayer::draw(stage::Renderer* renderer, const stage::AffineTransform& nodeToWorld) {
    if (!plain_) stage::LayerColor::draw(renderer, nodeToWorld);
}
