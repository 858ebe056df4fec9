/*
 * Drives the engine from a test without a real display: it gives each test a freshly reset
 * director, store and view, advances the game frame by frame, and feeds in touches and the back
 * key. Input is given in design points, converted to frame pixels and passed to the view, and one
 * frame follows so that the game has reacted when the call returns. Look-ups then walk the node
 * tree from a given root. The director, view and caches are process-wide singletons, so two
 * harnesses must not be alive at once.
 */
#include "stage_test/Harness.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "stage/base/AutoreleasePool.h"
#include "stage/base/Random.h"
#include "stage/core/Director.h"
#include "stage/core/GLView.h"
#include "stage/platform/FileUtils.h"
#include "stage/platform/MessageBox.h"
#include "stage/platform/UserDefault.h"
#include "stage/render/Texture2D.h"
#include "stage/render/TextureCache.h"
#include "stage/render/TextureResidency.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Sprite.h"
#include "stage/scene/SpriteFrameCache.h"

namespace stage::testing {

// The director is reset before anything else, so that scenes of an earlier test are gone before
// the paths and the view change under them.
Harness::Harness(float frameWidth, float frameHeight) {
    Director* director = Director::getInstance();
    director->reset();

    // mkdtemp writes the directory's name over the X's, so this has to be a writable array and not
    // a pointer to a literal.
    char pattern[] = "/tmp/stage-test-XXXXXX";
    const char* dir = mkdtemp(pattern);
    // If no directory could be made, /tmp itself is used, and the destructor then leaves it alone.
    writableDir_ = dir ? dir : "/tmp";
    FileUtils* files = FileUtils::getInstance();
    files->setWritablePath(writableDir_);
    files->setSearchPaths({CLINIC_RESOURCES_DIR});
    // Comes after the new writable path is set, so that the store is next opened there and not
    // with an earlier test's values.
    UserDefault::resetInstance();
    MessageBox::clearShown();
    // A fixed seed makes random choices the same in every run.
    Random::getInstance()->seed(20240601u);

    GLView* view = GLView::getInstance();
    view->resetInput();
    view->setFrameSize(frameWidth, frameHeight);
    view->setDesignResolutionSize(320.f, 480.f, ResolutionPolicy::NoBorder);
    director->setOpenGLView(view);
    director->setAnimationInterval(1.0 / 60.0);
}

// Goes from users to resources: the director lets go of its scenes first, then the frame and
// texture caches are emptied, then the pool drops what was still waiting for release. The
// directory goes last, after the store that writes into it.
Harness::~Harness() {
    Director::getInstance()->reset();
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    TextureCache::getInstance()->removeAllTextures();
    TextureResidency::getInstance()->dropWarmImages();
    AutoreleasePool::current()->drain();
    UserDefault::resetInstance();
    // True only when the path starts with the prefix. The fallback "/tmp" does not, so it is never
    // deleted.
    if (writableDir_.rfind("/tmp/stage-test-", 0) == 0) {
        // With an error code remove_all reports a failed removal here and does not throw it out of
        // the destructor.
        std::error_code ec;
        std::filesystem::remove_all(writableDir_, ec);
    }
}

void Harness::runScene(Scene* scene) {
    Director* director = Director::getInstance();
    // A scene still waiting for its first frame counts as well, so it is replaced and not started
    // a second time.
    if (director->getRunningScene() || director->getNextScene()) {
        director->replaceScene(scene);
    } else {
        director->runWithScene(scene);
    }
    // The change of scene takes effect in a frame; without this one runningScene() would still
    // give the old scene or null.
    stepFrames(1);
}

Scene* Harness::runningScene() const { return Director::getInstance()->getRunningScene(); }

void Harness::stepFrames(int frames) {
    Director* director = Director::getInstance();
    for (int i = 0; i < frames; ++i) director->mainLoop();
}

// Rounds up to whole frames at a fixed 60 a second: 0.5 s gives 30 and 0.51 s (30.6) gives 31. The
// small amount taken off keeps a product that lands just above a whole number from costing an
// extra frame.
int Harness::framesFor(double seconds) {
    if (seconds <= 0) return 0;
    return static_cast<int>(std::ceil(seconds * 60.0 - 1e-6));
}

void Harness::stepSeconds(double seconds) { stepFrames(framesFor(seconds)); }

// Asks before each frame, so a condition that already holds costs none, and once more after the
// last. With maxSeconds at 0 it asks once and steps nothing.
bool Harness::stepUntil(const std::function<bool()>& done, double maxSeconds) {
    int limit = framesFor(maxSeconds);
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        stepFrames(1);
    }
    return done();
}

// Maps 768 × 1024 layout units to the window; 0.0009765625 is 1/1024. In a 320 × 480 window (384,
// 512) becomes (160, 240).
Point Harness::layout(float x, float y) {
    Size win = Director::getInstance()->getWinSize();
    return Point(x * win.width / 768.f, y * win.height * 0.0009765625f);
}

Point Harness::designToFramePixel(const Point& p) const { return GLView::getInstance()->designToFrame(p); }

// All the fingers go to the view as one event, in parallel arrays where index i is the same finger
// in each.
void Harness::send(Phase phase, const std::vector<std::pair<int, Point>>& fingers) {
    std::vector<int> ids;
    std::vector<float> xs, ys;
    for (const auto& f : fingers) {
        Point pixel = designToFramePixel(f.second);
        ids.push_back(f.first);
        xs.push_back(pixel.x);
        ys.push_back(pixel.y);
    }
    GLView* view = GLView::getInstance();
    int n = static_cast<int>(ids.size());
    switch (phase) {
        case Phase::Down: view->handleTouchesBegin(n, ids.data(), xs.data(), ys.data()); break;
        case Phase::Move: view->handleTouchesMove(n, ids.data(), xs.data(), ys.data()); break;
        case Phase::Up: view->handleTouchesEnd(n, ids.data(), xs.data(), ys.data()); break;
        case Phase::Cancel: view->handleTouchesCancel(n, ids.data(), xs.data(), ys.data()); break;
    }
    stepFrames(1);
}

void Harness::touchDown(const Point& p, int id) { send(Phase::Down, {{id, p}}); }
void Harness::touchMove(const Point& p, int id) { send(Phase::Move, {{id, p}}); }
void Harness::touchUp(const Point& p, int id) { send(Phase::Up, {{id, p}}); }
void Harness::touchCancel(const Point& p, int id) { send(Phase::Cancel, {{id, p}}); }
void Harness::touchesDown(const std::vector<std::pair<int, Point>>& fingers) { send(Phase::Down, fingers); }
void Harness::touchesMove(const std::vector<std::pair<int, Point>>& fingers) { send(Phase::Move, fingers); }
void Harness::touchesUp(const std::vector<std::pair<int, Point>>& fingers) { send(Phase::Up, fingers); }

// Takes two frames, so the game sees the press and the release in separate ones.
void Harness::tap(const Point& p, int id) {
    touchDown(p, id);
    touchUp(p, id);
}

// Moves in equal parts, one frame each: from x = 0 to 100 in 4 steps goes through 25, 50, 75 and
// 100. A step count below 1 is raised to 1, so there is at least one move, and the last one lands
// on the end point before the release.
void Harness::drag(const Point& from, const Point& to, int steps, int id) {
    touchDown(from, id);
    if (steps < 1) steps = 1;
    for (int i = 1; i <= steps; ++i) touchMove(from + (to - from) * (static_cast<float>(i) / steps), id);
    touchUp(to, id);
}

void Harness::pressBack() {
    GLView::getInstance()->handleBackKey();
    stepFrames(1);
}

// Depth first with the root included, so of several nodes with the same tag a parent is found
// before its children.
Node* Harness::findByTag(Node* root, int tag) {
    if (!root) return nullptr;
    if (root->getTag() == tag) return root;
    for (Node* child : root->getChildren()) {
        if (Node* found = findByTag(child, tag)) return found;
    }
    return nullptr;
}

namespace {
// A sprite matches by its file name or by sharing the cached texture. The null check matters:
// without it, a picture with no cached texture would match each sprite that has none either.
void collectByPicture(Node* node, const std::string& fileName, Texture2D* texture, std::vector<Sprite*>& out) {
    if (Sprite* sprite = dynamic_cast<Sprite*>(node)) {
        if (sprite->getFileName() == fileName || (texture && sprite->getTexture() == texture)) out.push_back(sprite);
    }
    for (Node* child : node->getChildren()) collectByPicture(child, fileName, texture, out);
}
}  // namespace

std::vector<Sprite*> Harness::findAllByPicture(Node* root, const std::string& fileName) {
    std::vector<Sprite*> out;
    if (root) collectByPicture(root, fileName, TextureCache::getInstance()->textureForKey(fileName), out);
    return out;
}

Sprite* Harness::findByPicture(Node* root, const std::string& fileName) {
    std::vector<Sprite*> all = findAllByPicture(root, fileName);
    return all.empty() ? nullptr : all.front();
}

// One hidden ancestor hides the node. The walk does not ask whether the topmost node is in the
// running scene, and a null node gives true.
bool Harness::isShown(const Node* node) {
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

}  // namespace stage::testing
