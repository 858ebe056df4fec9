/*
 * Maps between the host's frame pixels and the game's design points, and turns host input into
 * dispatcher calls. The frame size, design size and policy feed updateScale, whose scale and
 * viewport serve the conversions in both directions. The touch and key handlers only queue events;
 * dispatchQueuedInput, called from Director::mainLoop before the scheduler's update, converts the
 * points with the scale of that moment, tracks the fingers that are down and passes everything to
 * the Director's dispatchers. resetInput empties the queue and cancels the touches still down.
 */
#include "stage/core/GLView.h"

#include <algorithm>
#include <cmath>

#include "stage/base/Log.h"
#include "stage/core/Director.h"
#include "stage/core/KeypadDispatcher.h"
#include "stage/core/Touch.h"
#include "stage/core/TouchDispatcher.h"

namespace stage {
namespace {
const char* kTag = "GLVIEW";
// More fingers than any screen reports; extra ones are ignored.
constexpr size_t kMaxTouches = 10;
}  // namespace

GLView* GLView::getInstance() {
    static GLView* instance = new GLView();
    return instance;
}

GLView::GLView() = default;

void GLView::setFrameSize(float width, float height) {
    frameSize_ = Size(width, height);
    updateScale();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0 || height <= 0) {
        STAGE_LOGE(kTag, "design resolution %gx%g is not valid; keeping the frame size", width, height);
        return;
    }
    designSize_ = Size(width, height);
    policy_ = policy;
    // From here on updateScale stops copying the frame size into the design size.
    hasDesign_ = true;
    updateScale();
}

// Must run after any change of size or policy, since the conversions read only its results. With a
// 960x640 design in a 1920x1080 frame, sx is 2 and sy 1.6875. NoBorder takes 2, giving a 1920x1280
// viewport at (0, -100) that overflows the frame; ShowAll takes 1.6875, giving 1620x1080 at (150,
// 0) with bars at the sides.
void GLView::updateScale() {
    if (!hasDesign_) designSize_ = frameSize_;
    // An empty size would make a scale zero or infinite, and frameToDesign divides by it; scale 1
    // keeps the conversions usable until real sizes arrive.
    if (designSize_.width <= 0 || designSize_.height <= 0 || frameSize_.width <= 0 || frameSize_.height <= 0) {
        scaleX_ = scaleY_ = 1.f;
        viewport_ = Rect(0, 0, frameSize_.width, frameSize_.height);
        return;
    }
    float sx = frameSize_.width / designSize_.width;
    float sy = frameSize_.height / designSize_.height;
    switch (policy_) {
        case ResolutionPolicy::NoBorder: scaleX_ = scaleY_ = std::max(sx, sy); break;
        case ResolutionPolicy::ShowAll: scaleX_ = scaleY_ = std::min(sx, sy); break;
        case ResolutionPolicy::ExactFit: scaleX_ = sx; scaleY_ = sy; break;
    }
    float w = designSize_.width * scaleX_;
    float h = designSize_.height * scaleY_;
    viewport_ = Rect((frameSize_.width - w) / 2, (frameSize_.height - h) / 2, w, h);
}

// Under NoBorder the frame crops the design, so the visible part is the frame measured in design
// points: 1920x1080 at scale 2 shows 960x540 of a 960x640 design. The other policies fit the whole
// design in.
Size GLView::getVisibleSize() const {
    if (policy_ == ResolutionPolicy::NoBorder) {
        return Size(frameSize_.width / scaleX_, frameSize_.height / scaleY_);
    }
    return designSize_;
}

Point GLView::getVisibleOrigin() const {
    if (policy_ == ResolutionPolicy::NoBorder) {
        Size visible = getVisibleSize();
        // Cropping is equal on both sides: 640 design points with 540 visible start at y = 50.
        return Point((designSize_.width - visible.width) / 2, (designSize_.height - visible.height) / 2);
    }
    return Point();
}

// Frame pixels run down from the top and design points up from the bottom, so y is flipped before
// the viewport offset is removed. At scale 2 with the viewport at (0, -100), pixel (0, 0) of a
// 1080-high frame becomes (0, 590), the top of the visible area.
Point GLView::frameToDesign(const Point& framePixel) const {
    float yUp = frameSize_.height - framePixel.y;
    return Point((framePixel.x - viewport_.origin.x) / scaleX_, (yUp - viewport_.origin.y) / scaleY_);
}

Point GLView::designToFrame(const Point& designPoint) const {
    float x = designPoint.x * scaleX_ + viewport_.origin.x;
    float yUp = designPoint.y * scaleY_ + viewport_.origin.y;
    return Point(x, frameSize_.height - yUp);
}

// Keeps y pointing up, unlike designToFrame, which flips it for the host.
AffineTransform GLView::designToFrameTransform() const {
    return AffineTransform::make(scaleX_, 0, 0, scaleY_, viewport_.origin.x, viewport_.origin.y);
}

// --- Input -------------------------------------------------------------------

void GLView::queueTouches(InputKind kind, int count, const int ids[], const float xs[], const float ys[]) {
    if (count <= 0 || !ids || !xs || !ys) return;
    InputEvent event;
    event.kind = kind;
    for (int i = 0; i < count; ++i) {
        event.ids.push_back(ids[i]);
        event.points.push_back(Point(xs[i], ys[i]));
    }
    queue_.push_back(std::move(event));
}

void GLView::handleTouchesBegin(int count, const int ids[], const float xs[], const float ys[]) {
    queueTouches(InputKind::Begin, count, ids, xs, ys);
}

void GLView::handleTouchesMove(int count, const int ids[], const float xs[], const float ys[]) {
    queueTouches(InputKind::Move, count, ids, xs, ys);
}

void GLView::handleTouchesEnd(int count, const int ids[], const float xs[], const float ys[]) {
    queueTouches(InputKind::End, count, ids, xs, ys);
}

void GLView::handleTouchesCancel(int count, const int ids[], const float xs[], const float ys[]) {
    queueTouches(InputKind::Cancel, count, ids, xs, ys);
}

void GLView::handleBackKey() { queue_.push_back(InputEvent{InputKind::Back, {}, {}}); }

void GLView::handleMenuKey() { queue_.push_back(InputEvent{InputKind::Menu, {}, {}}); }

size_t GLView::activeTouchCount() const { return touches_.size(); }

void GLView::dispatchQueuedInput() {
    if (queue_.empty()) return;
    std::vector<InputEvent> events;
    // Swapping first means input queued by a handler during dispatch waits for the next call
    // instead of growing the list being walked.
    events.swap(queue_);
    Director* director = Director::getInstance();
    for (const InputEvent& event : events) {
        if (event.kind == InputKind::Back || event.kind == InputKind::Menu) {
            director->getKeypadDispatcher()->dispatchKey(event.kind == InputKind::Back ? KeypadDispatcher::Key::Back
                                                                                       : KeypadDispatcher::Key::Menu);
            continue;
        }
        TouchSet set;
        std::vector<Touch*> finished;
        for (size_t i = 0; i < event.ids.size(); ++i) {
            const int id = event.ids[i];
            // Touch locations in view are design points, y down from the top.
            Point design = frameToDesign(event.points[i]);
            // Flipped back to y down because Touch::getLocation flips it again.
            Point inView(design.x, designSize_.height - design.y);
            auto it = std::find_if(touches_.begin(), touches_.end(), [&](const auto& p) { return p.first == id; });
            // The host's floats can be anything. A point that is not finite
            // (or becomes so in design points) is dropped: a begin or move
            // there never reaches a screen, an end or cancel ends the touch
            // where it last was.
            const bool finite = std::isfinite(inView.x) && std::isfinite(inView.y);
            if (!finite) {
                const bool ends = event.kind == InputKind::End || event.kind == InputKind::Cancel;
                STAGE_LOGW(kTag, "touch %d at (%g, %g) is not a finite point; %s", id, event.points[i].x,
                           event.points[i].y, ends && it != touches_.end() ? "it ends where it last was" : "dropped");
                if (!ends || it == touches_.end()) continue;
                inView = it->second->getLocationInView();
            }
            if (event.kind == InputKind::Begin) {
                if (it != touches_.end()) {
                    STAGE_LOGW(kTag, "touch %d began twice; ignoring the second begin", id);
                    continue;
                }
                if (touches_.size() >= kMaxTouches) {
                    STAGE_LOGW(kTag, "too many touches; ignoring touch %d", id);
                    continue;
                }
                // The list of fingers down owns this reference, until the touch ends or resetInput
                // lets it go.
                Touch* touch = new Touch();
                touch->setTouchInfo(id, inView.x, inView.y);
                touches_.emplace_back(id, touch);
                set.push_back(touch);
            } else {
                if (it == touches_.end()) {
                    STAGE_LOGD(kTag, "touch %d is not down; ignoring its %s", id,
                               event.kind == InputKind::Move ? "move" : "end");
                    continue;
                }
                Touch* touch = it->second;
                touch->setTouchInfo(id, inView.x, inView.y);
                set.push_back(touch);
                if (event.kind != InputKind::Move) {
                    // Leaves the list before dispatch, so activeTouchCount no longer counts it
                    // inside the handlers; the release waits until they have returned, as the set
                    // still points to the touch.
                    touches_.erase(it);
                    finished.push_back(touch);
                }
            }
        }
        // Empty when each touch of the event was dropped or ignored; the dispatcher is then not
        // called.
        if (!set.empty()) {
            TouchDispatcher* dispatcher = director->getTouchDispatcher();
            switch (event.kind) {
                case InputKind::Begin: dispatcher->touchesBegan(set); break;
                case InputKind::Move: dispatcher->touchesMoved(set); break;
                case InputKind::End: dispatcher->touchesEnded(set); break;
                case InputKind::Cancel: dispatcher->touchesCancelled(set); break;
                default: break;
            }
        }
        for (Touch* touch : finished) touch->release();
    }
}

void GLView::resetInput() {
    queue_.clear();
    if (touches_.empty()) return;
    TouchSet set;
    for (auto& p : touches_) set.push_back(p.second);
    std::vector<std::pair<int, Touch*>> old;
    // The list is emptied before the handlers run, so they see no finger down, while the old one
    // keeps the touches alive until they return.
    old.swap(touches_);
    Director::getInstance()->getTouchDispatcher()->touchesCancelled(set);
    for (auto& p : old) p.second->release();
}

}  // namespace stage
