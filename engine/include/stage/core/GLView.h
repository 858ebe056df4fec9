#pragma once
// The drawing surface as the engine sees it: the frame size in pixels and
// the design resolution scenes are laid out in. With the no-border policy one
// uniform factor s = max(frame w / design w, frame h / design h) scales the
// design area, which is centred on the frame; what overflows on one axis is
// cut off equally at both ends. Scenes always see the design size.
//
// The viewport rectangle is where the whole design area lands, in frame
// pixels with the origin at the bottom left (it can extend past the frame).
//
// Input: the host hands touches in frame pixels (origin top left, y down) and
// the back key; they are queued and dispatched by the director at the start
// of the next frame (`dispatchQueuedInput`).

#include <utility>
#include <vector>

#include "stage/base/Geometry.h"

namespace stage {

class Touch;

enum class ResolutionPolicy { ExactFit, NoBorder, ShowAll };

class GLView {
public:
    // The one shared view.
    static GLView* getInstance();

    GLView();

    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return frameSize_; }
    // Without a design resolution the design size is the frame size.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    const Rect& getViewPortRect() const { return viewport_; }
    // The part of the design area that the frame shows, in design points.
    Size getVisibleSize() const;
    Point getVisibleOrigin() const;

    // Frame pixels (origin top left, y down) to design points (origin
    // bottom left, y up), and back.
    Point frameToDesign(const Point& framePixel) const;
    Point designToFrame(const Point& designPoint) const;
    // Design points to frame pixels with the origin at the bottom left.
    AffineTransform designToFrameTransform() const;

    // --- Input from the host (queued) ------------------------------------
    // Positions in frame pixels, origin top left.
    void handleTouchesBegin(int count, const int ids[], const float xs[], const float ys[]);
    void handleTouchesMove(int count, const int ids[], const float xs[], const float ys[]);
    void handleTouchesEnd(int count, const int ids[], const float xs[], const float ys[]);
    void handleTouchesCancel(int count, const int ids[], const float xs[], const float ys[]);
    void handleBackKey();
    void handleMenuKey();
    // Delivers queued input to the director's dispatchers, in arrival order.
    void dispatchQueuedInput();
    size_t queuedInputCount() const { return queue_.size(); }
    // Ends every touch still down (with cancel) and forgets queued input.
    void resetInput();
    size_t activeTouchCount() const;

private:
    enum class InputKind { Begin, Move, End, Cancel, Back, Menu };
    struct InputEvent {
        InputKind kind;
        std::vector<int> ids;
        std::vector<Point> points;
    };
    void queueTouches(InputKind kind, int count, const int ids[], const float xs[], const float ys[]);
    void updateScale();

    Size frameSize_;
    Size designSize_;
    ResolutionPolicy policy_ = ResolutionPolicy::NoBorder;
    bool hasDesign_ = false;
    float scaleX_ = 1.f;
    float scaleY_ = 1.f;
    Rect viewport_;
    std::vector<InputEvent> queue_;
    std::vector<std::pair<int, Touch*>> touches_;  // id -> live touch (retained)
};

}  // namespace stage
