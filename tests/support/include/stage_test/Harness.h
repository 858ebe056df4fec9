#pragma once
// Headless harness for scene tests. Construct one per test: it resets the
// director, gives it the shared GL view with the given frame size and the
// 320 × 480 no-border design resolution, points the writable directory at a
// fresh temporary folder (removed again at the end), adds the asset folder to
// the search paths, seeds the random source and captures the log.
//
// Input goes through the real path: positions are turned into frame pixels,
// handed to the GL view, and dispatched by the director in the next frame.
// Each touch helper steps one frame so the event is delivered.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "stage/base/Geometry.h"
#include "stage/base/Log.h"

namespace stage {
class Node;
class Scene;
class Sprite;
}  // namespace stage

namespace stage::testing {

class Harness {
public:
    // Frame size in pixels (the device's screen).
    explicit Harness(float frameWidth = 320.f, float frameHeight = 480.f);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // Shows the scene (run for the first, replace afterwards) and steps one
    // frame so it is entered.
    void runScene(Scene* scene);
    Scene* runningScene() const;

    // One frame is 1/60 s.
    void stepFrames(int frames);
    // The number of whole frames covering `seconds` (at least the exact count).
    void stepSeconds(double seconds);
    static int framesFor(double seconds);
    // Steps frames until `done` returns true (checked before each frame) or
    // `maxSeconds` have passed; returns whether it became true.
    bool stepUntil(const std::function<bool()>& done, double maxSeconds);

    // Layout units (768 × 1024 space) to design points.
    static Point layout(float x, float y);

    // --- Touches (design points, y up) ------------------------------------
    void touchDown(const Point& p, int id = 0);
    void touchMove(const Point& p, int id = 0);
    void touchUp(const Point& p, int id = 0);
    void touchCancel(const Point& p, int id = 0);
    // Several fingers in one event.
    void touchesDown(const std::vector<std::pair<int, Point>>& fingers);
    void touchesMove(const std::vector<std::pair<int, Point>>& fingers);
    void touchesUp(const std::vector<std::pair<int, Point>>& fingers);
    // Down and up (two frames).
    void tap(const Point& p, int id = 0);
    void tapLayout(float x, float y) { tap(layout(x, y)); }
    void touchDownLayout(float x, float y, int id = 0) { touchDown(layout(x, y), id); }
    void touchMoveLayout(float x, float y, int id = 0) { touchMove(layout(x, y), id); }
    void touchUpLayout(float x, float y, int id = 0) { touchUp(layout(x, y), id); }
    // Down at `from`, `steps` moves ending at `to`, up at `to`.
    void drag(const Point& from, const Point& to, int steps = 4, int id = 0);
    // The back key (one frame).
    void pressBack();

    // Design points to the frame pixels the host would report (y down).
    Point designToFramePixel(const Point& p) const;

    LogCapture& log() { return log_; }
    const std::string& writableDir() const { return writableDir_; }

    // --- Finding nodes ------------------------------------------------------
    // Depth first, in drawing order; null when none (root included).
    static Node* findByTag(Node* root, int tag);
    // Sprites showing the picture (by file name or by its cached texture).
    static Sprite* findByPicture(Node* root, const std::string& fileName);
    static std::vector<Sprite*> findAllByPicture(Node* root, const std::string& fileName);
    // Whether the node and all its ancestors are visible.
    static bool isShown(const Node* node);

private:
    enum class Phase { Down, Move, Up, Cancel };
    void send(Phase phase, const std::vector<std::pair<int, Point>>& fingers);

    LogCapture log_;
    std::string writableDir_;
};

}  // namespace stage::testing
