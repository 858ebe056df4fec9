// Frame-update cost of a busy scene and the cost of dispatching one touch.
#include <benchmark/benchmark.h>

#include "stage/action/MoveBy.h"
#include "stage/action/RepeatForever.h"
#include "stage/action/RotateBy.h"
#include "stage/action/ScaleTo.h"
#include "stage/action/Sequence.h"
#include "stage/core/Director.h"
#include "stage/core/Touch.h"
#include "stage/core/TouchDispatcher.h"
#include "stage/render/Texture2D.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Sprite.h"
#include "stage_test/Harness.h"

using namespace stage;

// 1,000 sprites, each running a sequence of a move and a scale plus a
// repeat-forever rotate; one iteration is one director frame without drawing.
static void BM_FrameUpdate1000Sprites(benchmark::State& state) {
    stage::testing::Harness h;
    Scene* scene = Scene::create();
    Texture2D* texture = new Texture2D();
    std::vector<uint8_t> pixels(16 * 16 * 4, 255);
    texture->initWithRGBA(pixels.data(), 16, 16);
    for (int i = 0; i < 1000; ++i) {
        Sprite* s = Sprite::createWithTexture(texture);
        s->setPosition(static_cast<float>(i % 32) * 10, static_cast<float>(i / 32) * 15);
        scene->addChild(s);
        // Long enough to stay running for the whole measurement.
        s->runAction(Sequence::create(MoveBy::create(5000.f, Point(100, 50)), ScaleTo::create(5000.f, 2.f), nullptr));
        s->runAction(RepeatForever::create(RotateBy::create(2.f, 360.f)));
    }
    h.runScene(scene);
    Director* director = Director::getInstance();
    for (auto _ : state) director->mainLoop();
    texture->release();
}
BENCHMARK(BM_FrameUpdate1000Sprites)->Unit(benchmark::kMicrosecond);

namespace {
class Declines : public TargetedTouchDelegate {
public:
    bool touchBegan(Touch*) override { return false; }
};
class Listens : public StandardTouchDelegate {
public:
    void touchesBegan(const TouchSet& s) override { seen += s.size(); }
    void touchesEnded(const TouchSet& s) override { seen += s.size(); }
    size_t seen = 0;
};
}  // namespace

// One touch (began, then ended) through 100 targeted delegates that decline
// it and 100 standard delegates that receive it.
static void BM_TouchThrough200Delegates(benchmark::State& state) {
    stage::testing::Harness h;
    h.runScene(Scene::create());
    TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
    std::vector<Declines> targeted(100);
    std::vector<Listens> standard(100);
    for (int i = 0; i < 100; ++i) {
        dispatcher->addTargetedDelegate(&targeted[i], i % 7 - 3, true);
        dispatcher->addStandardDelegate(&standard[i], i % 5);
    }
    Touch* touch = new Touch();
    touch->setTouchInfo(1, 100, 100);
    TouchSet set{touch};
    for (auto _ : state) {
        dispatcher->touchesBegan(set);
        dispatcher->touchesEnded(set);
    }
    benchmark::DoNotOptimize(standard[0].seen);
    dispatcher->removeAllDelegates();
    touch->release();
}
BENCHMARK(BM_TouchThrough200Delegates)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
