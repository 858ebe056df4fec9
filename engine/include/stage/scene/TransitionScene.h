#pragma once
// A scene that shows the change from the running scene to a new one over a
// duration, then hands over to the new scene (which then runs alone). The
// outgoing scene is the one running when the transition is made. Subclasses
// draw one frame of the change for t in 0..1; this base offers the pieces
// they are built from: each scene drawn directly with an extra transform, or
// captured into a full-resolution picture and shown as moved, faded, tiled,
// swept or turned-in-perspective pieces.
//
// Without a renderer nothing is drawn, but the timing and the hand-over run
// the same.

#include <functional>

#include "stage/base/Geometry.h"
#include "stage/scene/ProgressTimer.h"
#include "stage/scene/Scene.h"

namespace stage {

class RenderTexture;
class Texture2D;

class TransitionScene : public Scene {
public:
    // Autoreleased: shows the new scene at once for the duration, then runs it.
    static TransitionScene* create(float duration, Scene* scene);

    TransitionScene();
    ~TransitionScene() override;
    bool initWithDuration(float duration, Scene* scene);

    bool isTransition() const override { return true; }
    Scene* getInScene() const { return inScene_; }
    Scene* getOutScene() const { return outScene_; }
    float getDuration() const { return duration_; }
    // 0..1 through the transition.
    float progress() const;
    bool isFinished() const { return finished_; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void visit(Renderer* renderer, const AffineTransform& parentToWorld) override;

protected:
    enum Which { Out = 0, In = 1 };

    // One frame of the change. The default shows the new scene.
    virtual void drawTransition(Renderer* renderer, float t);
    // Called once when the hand-over starts (before the new scene runs alone).
    void finish();

    Scene* scene(Which which) const { return which == Out ? outScene_ : inScene_; }
    // Draws the scene as it is, through an extra transform of design points.
    void drawSceneDirect(Renderer* renderer, Which which, const AffineTransform& extra);
    // Captures the scene into its picture (once per frame per scene).
    Texture2D* capture(Renderer* renderer, Which which);
    // Shows a captured piece: the part `piece` of the window (design points),
    // placed through `placement`, with an opacity.
    void drawPiece(Renderer* renderer, Which which, const Rect& piece, const AffineTransform& placement,
                   uint8_t opacity = 255);
    // The whole window, turned by `degrees` about an axis through its middle
    // (unit vector ax, ay, az) in perspective, scaled by `zoom`.
    void drawTurned(Renderer* renderer, Which which, float degrees, float ax, float ay, float az, float zoom = 1.f);
    // The part of the scene a progress shape covers (unit square = window).
    void drawSwept(Renderer* renderer, Which which, ProgressTimer::Type type, float percentage, const Point& midpoint,
                   const Point& rate, bool reverse);
    // The window cut into cols × rows tiles of the captured scene; `tile`
    // says, per tile (column from the left, row from the bottom), how much it
    // is scaled about its middle, moved, and how opaque it is.
    void drawTiles(Renderer* renderer, Which which, int cols, int rows,
                   const std::function<void(int col, int row, float& scale, Point& offset, uint8_t& opacity)>& tile);
    // The new scene under the old one cut into cols × rows tiles, which
    // shrink away about their middles one after another: order(col, row) is
    // 0 for the first tiles (gone at the half) and 1 for the last (gone at
    // the end).
    void drawTilesShrinkingAway(Renderer* renderer, float t, int cols, int rows,
                                const std::function<float(int col, int row)>& order);
    // The new scene comes in from `from` (design points, one window away)
    // to its place, easing out; with pushOut the old scene moves away by the
    // same amount, else it stays where it is underneath.
    void drawSlideIn(Renderer* renderer, float t, const Point& from, bool pushOut);
    // Scale `s` about the window's middle, then move by `offset`.
    AffineTransform aboutMiddle(float scale, float degrees, const Point& offset) const;
    // A solid colour over the whole window.
    void drawColor(Renderer* renderer, const Color4B& color);
    Size windowSize() const;

    Scene* inScene_ = nullptr;
    Scene* outScene_ = nullptr;
    float duration_ = 0.f;
    float elapsed_ = 0.f;
    bool finished_ = false;

private:
    RenderTexture* targets_[2] = {nullptr, nullptr};
    unsigned long capturedFrame_[2] = {~0ul, ~0ul};
    unsigned long frame_ = 0;
};

}  // namespace stage
