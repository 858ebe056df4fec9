/*
 * Draws a node into an offscreen picture, then has the subclass draw that picture through its
 * mesh. The picture is sized to the current target's pixels and kept between frames.
 */
#include "stage/action/GridBase.h"

#include <algorithm>
#include <cmath>

#include "stage/core/Director.h"
#include "stage/render/Renderer.h"
#include "stage/scene/Node.h"
#include "stage/scene/RenderTexture.h"

namespace stage {

GridBase::GridBase() = default;

GridBase::~GridBase() { safeRelease(picture_); }

// Falls back to 320 by 480 while the director reports no usable size, so getStep does not give
// empty cells.
Size GridBase::windowSize() {
    Size s = Director::getInstance()->getWinSize();
    if (s.width <= 0 || s.height <= 0) s = Size(320, 480);
    return s;
}

bool GridBase::initWithSize(const Size& gridSize) {
    gridSize_ = Size(std::max(1.f, std::floor(gridSize.width)), std::max(1.f, std::floor(gridSize.height)));
    // Cap the mesh so its vertex count fits 16-bit indices.
    gridSize_.width = std::min(gridSize_.width, 120.f);
    gridSize_.height = std::min(gridSize_.height, 120.f);
    window_ = windowSize();
    return true;
}

Point GridBase::getStep() const { return Point(window_.width / gridSize_.width, window_.height / gridSize_.height); }

void GridBase::visitNode(Node* node, Renderer* renderer, const AffineTransform& parentToWorld) {
    // A nested call during capture returns at once, so a visit that leads back here cannot start a
    // second capture.
    if (!renderer || capturing_) return;
    Size target = renderer->targetSize();
    float scale = renderer->drawingOffscreen() ? 1.f : renderer->designScale();
    int w = std::max(1, static_cast<int>(std::ceil(target.width * scale)));
    int h = std::max(1, static_cast<int>(std::ceil(target.height * scale)));
    // Rebuilt only when the target's pixel size changes; the reference retained below is released
    // here or in the destructor.
    if (!picture_ || picture_->pixelsWide() != w || picture_->pixelsHigh() != h) {
        safeRelease(picture_);
        picture_ = RenderTexture::create(static_cast<float>(w), static_cast<float>(h));
        if (!picture_) return;
        picture_->retain();
    }
    window_ = target;
    // Maps target units to picture pixels: a target 480 wide at scale 2 gives w = 960 and a factor
    // of 2.
    AffineTransform toPixels = AffineTransform::make(w / target.width, 0, 0, h / target.height, 0, 0);
    AffineTransform outer = renderer->extraTransform();
    // The flag, the picture and the pushed transform are all undone before drawMesh, so the mesh
    // goes to the outer target and not into its own picture.
    capturing_ = true;
    picture_->beginWithClear(0, 0, 0, 0);
    renderer->pushTransform(AffineTransform::concat(outer, toPixels));
    node->visit(renderer, parentToWorld);
    renderer->popTransform();
    picture_->end();
    capturing_ = false;
    drawMesh(renderer, picture_);
}

}  // namespace stage
