#include "PaintCanvas.h"

#include <cmath>

#include "VYNImage.h"
#include "stage/scene/RenderTexture.h"

namespace {

const char* kFirstBrush = "Main_Brush_1.png";
// Below the background. The brush is only ever seen through the stamps it
// leaves in the canvas: it is drawn into the canvas, never on the screen
// (under the host's squeeze the background no longer covers the band above
// the board, where a stroke there would leave it in view).
const int kBrushZ = -1;

const stage::BlendFunc kPaintBlend{stage::blend::ONE, stage::blend::ONE_MINUS_SRC_ALPHA};
const stage::BlendFunc kEraserBlend{stage::blend::ZERO, stage::blend::ONE_MINUS_SRC_ALPHA};

}  // namespace

void PaintCanvas::build(stage::Node* board, const stage::Size& window, float stretchX, float stretchY) {
    canvas_ = stage::RenderTexture::create(std::floor(window.width), std::floor(window.height));
    if (canvas_) {
        canvas_->setPosition(window.width / 2, window.height / 2);
        board->addChild(canvas_);
    }

    brush_ = VYNImage::imageAdd(kFirstBrush);
    brush_->applyScaleX(stretchX);
    brush_->applyScaleY(stretchY);
    brush_->applyColor(255, 0, 0);
    brush_->setBlendFunc(kPaintBlend);
    brush_->setDrawnOnScreen(false);
    board->addChild(brush_, kBrushZ);
}

void PaintCanvas::stampAt(const stage::Point& point) {
    brush_->setPosition(point);
    canvas_->visitNode(brush_);
    ++stamps_;
}

void PaintCanvas::dot(const stage::Point& point) {
    if (!canvas_) return;
    canvas_->begin();
    stampAt(point);
    canvas_->end();
}

int PaintCanvas::stroke(const stage::Point& current, const stage::Point& previous,
                        const std::function<void()>& afterStamp) {
    if (!canvas_) return 0;
    const stage::Point back = previous - current;
    const float distance = std::sqrt(back.x * back.x + back.y * back.y);
    if (distance <= 0) return 0;
    const int last = static_cast<int>(std::floor(distance));
    canvas_->begin();
    for (int i = last; i >= 0; --i) {
        const float t = static_cast<float>(i) / distance;
        stampAt(stage::Point(current.x + back.x * t, current.y + back.y * t));
        if (afterStamp) afterStamp();
    }
    canvas_->end();
    return last + 1;
}

void PaintCanvas::clear() {
    if (canvas_) canvas_->clear(0, 0, 0, 0);
}

void PaintCanvas::applyColor(const stage::Color3B& color) { brush_->applyColor(color.r, color.g, color.b); }

void PaintCanvas::applyBrushPicture(const std::string& picture) { brush_->imageChange(picture); }

void PaintCanvas::applyEraser(bool erase) { brush_->setBlendFunc(erase ? kEraserBlend : kPaintBlend); }
