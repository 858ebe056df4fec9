/*
 * Maps positions and scales from the fixed layout space to the actual window. Positions stretch
 * separately on each axis, while a picture's scale depends on its fit: per axis, the mean of both
 * axes, or none. In place, a table row becomes a sprite by converting its position, then setting
 * fit and anchor.
 */
#include "VYNLayout.h"

#include <algorithm>
#include <cmath>

#include "VYNImage.h"
#include "stage/base/Check.h"
#include "stage/core/Director.h"
#include "stage/core/GLView.h"

VYNLayout::VYNLayout() : VYNLayout(stage::Director::getInstance()->getWinSize()) {}

// The scales are worked out once, here. A 1536 × 1024 window gives sx_ 2, sy_ 1 and scale_ 1.5.
VYNLayout::VYNLayout(const stage::Size& window)
    : window_(window),
      sx_(window.width / kWidth),
      sy_(window.height / kHeight),
      scale_((window.width / kWidth + window.height / kHeight) * 0.5f) {}

float VYNLayout::pixelsPerPoint() {
    const stage::GLView* view = stage::Director::getInstance()->getOpenGLView();
    if (!view) return 1.0f;
    // The larger axis wins: scales 1.5 and 2 give 2. A zero, negative or non-finite result falls
    // back to 1, so callers can divide by it.
    const float s = std::max(view->getScaleX(), view->getScaleY());
    return std::isfinite(s) && s > 0.0f ? s : 1.0f;
}

stage::Point VYNLayout::point(float layoutX, float layoutY) const {
    return stage::Point(x(layoutX), y(layoutY));
}

float VYNLayout::x(float layoutX) const { return layoutX * window_.width / kWidth; }

// 1 / 1024 written out, so a layout y maps exactly as the screens were drawn.
float VYNLayout::y(float layoutY) const { return layoutY * window_.height * 0.0009765625f; }

stage::Point VYNLayout::layoutPoint(const stage::Point& design) const {
    // An empty window maps everything to the origin rather than dividing by 0.
    const float lx = window_.width > 0 ? design.x * kWidth / window_.width : 0.0f;
    const float ly = window_.height > 0 ? design.y * kHeight / window_.height : 0.0f;
    return stage::Point(lx, ly);
}

float VYNLayout::scaleX(const VYNFit& fit) const {
    switch (fit.kind) {
        // With sx_ 2, sy_ 1 and factor 0.5, Stretched gives 1 across and 0.5 down, LayoutScale
        // 0.75 both ways and Unscaled 0.5.
        case VYNFit::Kind::Stretched: return sx_ * fit.factor;
        case VYNFit::Kind::LayoutScale: return scale_ * fit.factor;
        case VYNFit::Kind::Unscaled: return fit.factor;
    }
    // Reached only by a kind outside the cases above, which is treated as Unscaled.
    return fit.factor;
}

float VYNLayout::scaleY(const VYNFit& fit) const {
    switch (fit.kind) {
        case VYNFit::Kind::Stretched: return sy_ * fit.factor;
        case VYNFit::Kind::LayoutScale: return scale_ * fit.factor;
        case VYNFit::Kind::Unscaled: return fit.factor;
    }
    return fit.factor;
}

void VYNLayout::applyFit(stage::Node* node, const VYNFit& fit) const {
    STAGE_CHECK(node, "VYNLayout::applyFit without a node");
    if (!node) return;
    // Replaces the node's scale rather than multiplying it, so applying the same fit twice changes
    // nothing.
    node->setScaleX(scaleX(fit));
    node->setScaleY(scaleY(fit));
}

VYNImage* VYNLayout::place(stage::Node* parent, const VYNPlacement& row) const {
    STAGE_CHECK(row.picture, "VYNLayout::place: a row without a picture");
    const stage::Point at = point(row.x, row.y);
    // A missing parent or picture is reported by imageAdd; the sprite is
    // still made (with the missing-picture stand-in) so callers go on.
    VYNImage* image = VYNImage::imageAdd(parent, row.picture ? row.picture : "", at.x, at.y);
    applyFit(image, row.fit);
    image->applyAnchorPoint(row.anchor.x, row.anchor.y);
    return image;
}

void VYNLayout::move(stage::Node* node, float layoutX, float layoutY) const {
    STAGE_CHECK(node, "VYNLayout::move without a node");
    if (node) node->setPosition(point(layoutX, layoutY));
}

// Only the position changes; the node is neither hidden nor stopped.
void VYNLayout::park(stage::Node* node, float layoutX, float layoutY) const { move(node, layoutX, layoutY); }
