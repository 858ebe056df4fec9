#include "PaintCanvas.h"

#include <algorithm>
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
    board_ = window;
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

// Expects the canvas to be between begin and end; dot and stroke open that pass around it.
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
    if (!std::isfinite(current.x) || !std::isfinite(current.y) || !std::isfinite(previous.x) ||
        !std::isfinite(previous.y))
        return 0;
    const stage::Point back = previous - current;
    // In double: a move of 1e20 points has a square past float.
    const double dx = static_cast<double>(previous.x) - current.x, dy = static_cast<double>(previous.y) - current.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (!(length > 0)) return 0;
    // Only the part of the move where a stamp can touch the board is
    // stamped: the board grown by half the brush on each side. So no move
    // stamps more than the board is long, however far the finger went.
    double from = 0, to = 1;
    if (!clipToBoard(current, dx, dy, from, to)) return 0;
    long long first = 0, last = 0;
    const float distance = std::sqrt(back.x * back.x + back.y * back.y);
    const bool whole = from == 0 && to == 1;
    if (whole) {
        if (!(distance > 0)) return 0;
        last = static_cast<long long>(std::floor(distance));
    } else {
        first = static_cast<long long>(std::ceil(from * length));
        last = static_cast<long long>(std::floor(to * length));
        if (last < first) return 0;
    }
    canvas_->begin();
    for (long long i = last; i >= first; --i) {
        if (whole) {
            const float t = static_cast<float>(i) / distance;
            stampAt(stage::Point(current.x + back.x * t, current.y + back.y * t));
        } else {
            const double t = static_cast<double>(i) / length;
            stampAt(stage::Point(static_cast<float>(current.x + dx * t), static_cast<float>(current.y + dy * t)));
        }
        if (afterStamp) afterStamp();
    }
    canvas_->end();
    return static_cast<int>(last - first + 1);
}

bool PaintCanvas::clipToBoard(const stage::Point& start, double alongX, double alongY, double& from, double& to) const {
    const stage::Size brush = brush_->getContentSize();
    const double marginX = brush.width * std::fabs(brush_->getScaleX()) / 2 + 1;
    const double marginY = brush.height * std::fabs(brush_->getScaleY()) / 2 + 1;
    // Liang-Barsky: the part of start + along * t, t in [from, to], inside
    // [-marginX, width + marginX] x [-marginY, height + marginY].
    const double p[4] = {-alongX, alongX, -alongY, alongY};
    const double q[4] = {start.x + marginX, board_.width + marginX - start.x, start.y + marginY,
                         board_.height + marginY - start.y};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0) return false;
            continue;
        }
        const double r = q[k] / p[k];
        if (p[k] < 0) {
            from = std::max(from, r);
        } else {
            to = std::min(to, r);
        }
    }
    return from <= to;
}

void PaintCanvas::clear() {
    if (canvas_) canvas_->clear(0, 0, 0, 0);
}

void PaintCanvas::applyColor(const stage::Color3B& color) { brush_->applyColor(color.r, color.g, color.b); }

void PaintCanvas::applyBrushPicture(const std::string& picture) { brush_->imageChange(picture); }

void PaintCanvas::applyEraser(bool erase) { brush_->setBlendFunc(erase ? kEraserBlend : kPaintBlend); }
