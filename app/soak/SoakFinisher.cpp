#include "SoakFinisher.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "GameEntry.h"
#include "StateWriter.h"
#include "stage/core/Director.h"
#include "stage/core/GLView.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Sprite.h"

namespace {

// Android's key code of the back key.
const int kBackKey = 4;
// The design window every screen sees.
const float kDesignWidth = 320, kDesignHeight = 480;
// Rounds of "leave if the way is open, else finish one thing, then wait".
const int kRounds = 16;
// Frames waited after each step: long enough for a tool's way back, a
// board's close or a chooser's slide to end.
const int kSettleFrames = 90;
// Frames a scene change may take to begin (a button's pulse, then its fade).
const int kLeaveFrames = 120;

const char* const kHome = "Menu_Level.png";
const char* const kNext = "playarea_next.png";

void collect(stage::Node* node, const std::string& picture, stage::Texture2D* texture,
             std::vector<stage::Sprite*>& out) {
    if (auto* sprite = dynamic_cast<stage::Sprite*>(node)) {
        if (sprite->getFileName() == picture || (texture && sprite->getTexture() == texture)) out.push_back(sprite);
    }
    for (stage::Node* child : node->getChildren()) collect(child, picture, texture, out);
}

// The centre and size of a node on the screen, in design points.
struct OnScreen {
    stage::Point centre;
    float width = 0, height = 0;
};
OnScreen placeOf(const stage::Node* node) {
    const stage::Size size = node->getContentSize();
    const stage::Point a = node->convertToWorldSpace(stage::Point(0, 0));
    const stage::Point b = node->convertToWorldSpace(stage::Point(size.width, size.height));
    OnScreen s;
    s.centre = stage::Point((a.x + b.x) / 2, (a.y + b.y) / 2);
    s.width = std::fabs(b.x - a.x);
    s.height = std::fabs(b.y - a.y);
    return s;
}

bool visibleChain(const stage::Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

// The first sprite of `picture` in the running scene; `shown`: only one a
// finger can see (visible, of some size, its centre in the window).
stage::Sprite* find(const std::string& picture, bool shown) {
    stage::Scene* scene = stage::Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    std::vector<stage::Sprite*> all;
    collect(scene, picture, stage::TextureCache::getInstance()->textureForKey(picture), all);
    for (stage::Sprite* sprite : all) {
        if (!shown) return sprite;
        const OnScreen s = placeOf(sprite);
        if (visibleChain(sprite) && s.width > 2 && s.height > 2 && s.centre.x > 0 && s.centre.x < kDesignWidth &&
            s.centre.y > 0 && s.centre.y < kDesignHeight)
            return sprite;
    }
    return nullptr;
}

}  // namespace

SoakFinisher::SoakFinisher(Frames frames) : frames_(std::move(frames)) {}

std::vector<SoakFinisher::Exit> SoakFinisher::exitsOf(const std::string& screen) {
    if (screen == "Phase1" || screen == "Phase2" || screen == "DressupView") return {Exit::Next, Exit::Home, Exit::Back};
    // The drawing board is the last room: home is its way on.
    if (screen == "Design") return {Exit::Home, Exit::Back};
    return {};
}

const char* SoakFinisher::nameOf(Exit exit) {
    switch (exit) {
        case Exit::Next: return "the next button";
        case Exit::Home: return "the home button";
        case Exit::Back: return "the back key";
    }
    return "?";
}

void SoakFinisher::note(const std::string& step) { steps_ += "  " + step + "\n"; }

bool SoakFinisher::stillIn(const std::string& screen) const {
    return StateWriter::runningScreenName() == screen;
}

void SoakFinisher::tapDesign(float x, float y) {
    const stage::Point p = stage::GLView::getInstance()->designToFrame(stage::Point(x, y));
    GameEntry::nativeTouchesBegin(0, p.x, p.y);
    frames_(1);
    GameEntry::nativeTouchesEnd(0, p.x, p.y);
    frames_(1);
}

void SoakFinisher::pushStraightUp(float x, float y) {
    // Small even steps, as a careful finger pushes.
    stage::GLView* view = stage::GLView::getInstance();
    stage::Point p = view->designToFrame(stage::Point(x, y));
    GameEntry::nativeTouchesBegin(0, p.x, p.y);
    frames_(1);
    for (int i = 1; i <= 30; ++i) {
        p = view->designToFrame(stage::Point(x, y + 3.0f * i));
        const int id = 0;
        GameEntry::nativeTouchesMove(1, &id, &p.x, &p.y);
        frames_(1);
    }
    GameEntry::nativeTouchesEnd(0, p.x, p.y);
    frames_(1);
}

bool SoakFinisher::tryExit(Exit exit) {
    if (exit == Exit::Back) {
        note("back key");
        GameEntry::nativeKeyDown(kBackKey);
        return true;
    }
    stage::Sprite* button = find(exit == Exit::Home ? kHome : kNext, true);
    if (!button) return false;
    const OnScreen s = placeOf(button);
    note(std::string("tap ") + (exit == Exit::Home ? kHome : kNext));
    tapDesign(s.centre.x, s.centre.y);
    return true;
}

bool SoakFinisher::finishSomething() {
    // What may be open, closed; what a careful child finishes, finished.
    // The first that applies, one a round.
    struct Tap {
        const char* shown;  // this shows ...
        const char* target; // ... so this is touched
        const char* why;
    };
    static const Tap kTaps[] = {
        {"injury_Close-Button.png", "injury_Close-Button.png", "close the injury board"},
        {"pad_belt_1.png", "pad_belt_1.png", "choose the first band-aid"},
        {"Menu_close.png", "Menu_close.png", "close the pad"},
        {"Light3.png", "Light3.png", "pull the lamp's cord"},
        {"indication.png", "playare_cloth_intersect.png", "pull the blanket where the hand shows"},
    };
    for (const Tap& t : kTaps) {
        if (!find(t.shown, true)) continue;
        stage::Sprite* target = find(t.target, false);
        if (!target) continue;
        const OnScreen s = placeOf(target);
        note(t.why);
        tapDesign(s.centre.x, s.centre.y);
        return true;
    }
    if (stage::Sprite* plunger = find("Injection_3.png", true)) {
        const OnScreen s = placeOf(plunger);
        note("push the plunger straight up");
        pushStraightUp(s.centre.x, s.centre.y);
        return true;
    }
    return false;
}

bool SoakFinisher::leave(const std::string& screen, Exit exit) {
    steps_.clear();
    // The random run's host may have squeezed the view to a sliver; a host
    // whose banner has gone gives the whole height back.
    note("host ScaleMyView 99");
    GameEntry::ScaleMyView("99");
    frames_(kSettleFrames);
    for (int round = 0; round < kRounds; ++round) {
        if (!stillIn(screen)) return true;
        if (tryExit(exit)) {
            frames_(kLeaveFrames);
            if (!stillIn(screen)) return true;
        }
        finishSomething();
        frames_(kSettleFrames);
    }
    return !stillIn(screen);
}

void SoakFinisher::wedgeForTesting() {
    // Screens whose next button has been hidden once.
    static std::vector<std::string> hiddenIn;
    stage::Sprite* next = find(kNext, false);
    if (!next) return;
    const std::string screen = StateWriter::runningScreenName();
    const bool seen = std::find(hiddenIn.begin(), hiddenIn.end(), screen) != hiddenIn.end();
    if (!visibleChain(next) && !seen) hiddenIn.push_back(screen);
    if (seen) next->setVisible(false);
}
