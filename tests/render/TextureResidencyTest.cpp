// Which pictures keep their GL copy, run through the director on the
// headless context: a picture not drawn lately gives its copy up and comes
// back from its file, drawn the same; a scene going out keeps only what the
// transition still draws; what the warm list names, what was never drawn
// and what has no file keep theirs; warming waits while a transition runs.
#include <gtest/gtest.h>
#include <png.h>

#include <chrono>
#include <thread>
#include <vector>

#include "stage/base/Log.h"
#include "stage/core/Director.h"
#include "stage/platform/FileUtils.h"
#include "stage/render/Texture2D.h"
#include "stage/render/TextureCache.h"
#include "stage/render/TextureResidency.h"
#include "stage/scene/LayerColor.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Sprite.h"
#include "stage/scene/TransitionFade.h"
#include "stage/testing/TextureCacheProbe.h"
#include "support/RenderTestSupport.h"

using namespace stage;

namespace {

class PictureResidency : public rt::DirectorFrameTest {
protected:
    void SetUp() override {
        rt::DirectorFrameTest::SetUp();
        dir_ = rt::scratchDir("residency");
        // Five pictures of their own colours, each half see-through on its right.
        const uint8_t colours[5][3] = {{220, 40, 40}, {40, 200, 60}, {50, 60, 230}, {240, 200, 20}, {20, 200, 200}};
        for (int n = 0; n < 5; ++n) {
            std::vector<uint8_t> px(16 * 16 * 4);
            for (int i = 0; i < 16 * 16; ++i) {
                for (int c = 0; c < 3; ++c) px[i * 4 + c] = colours[n][c];
                px[i * 4 + 3] = (i % 16) < 8 ? 255 : 128;
            }
            rt::writePng(dir_ + name(n), 16, 16, PNG_FORMAT_RGBA, px.data());
        }
        saved_ = FileUtils::getInstance()->searchPaths();
        FileUtils::getInstance()->setSearchPaths({dir_});
    }
    void TearDown() override {
        stage::TextureResidency::getInstance()->dropWarmImages();
        rt::DirectorFrameTest::TearDown();
        FileUtils::getInstance()->setSearchPaths(saved_);
    }
    static std::string name(int n) { return "pic" + std::to_string(n) + ".png"; }
    // A sprite of picture n at (x, y), its texture from the cache.
    static Sprite* sprite(Node* parent, int n, float x, float y) {
        Sprite* s = Sprite::create(name(n));
        s->setPosition(x, y);
        s->setScale(4);
        parent->addChild(s);
        return s;
    }
    static Scene* grey() {
        Scene* s = Scene::create();
        s->addChild(LayerColor::create(Color4B(90, 90, 90, 255)));
        return s;
    }
    void frames(unsigned long n) {
        for (unsigned long i = 0; i < n; ++i) Director::getInstance()->mainLoop();
    }
    std::string dir_;
    std::vector<std::string> saved_;
};

}  // namespace

TEST_F(PictureResidency, APictureNotDrawnLatelyGivesUpItsGLCopyAndComesBackTheSame) {
    Director* d = Director::getInstance();
    Scene* room = grey();
    Sprite* shown = sprite(room, 0, 60, 60);
    Sprite* board = sprite(room, 1, 200, 200);
    Sprite* named = sprite(room, 2, 60, 300);  // on the warm list: the room shows it later
    Sprite* parked = sprite(room, 3, 200, 400);
    parked->setScale(0);  // covers no pixel: never counts as drawn
    stage::TextureResidency::getInstance()->warmImages({name(2)});
    d->runWithScene(room);
    frame();
    const Image before = frame();
    Texture2D* boardTexture = board->getTexture();
    ASSERT_TRUE(boardTexture->isUploaded());
    EXPECT_FALSE(parked->getTexture()->isUploaded());

    board->setVisible(false);
    named->setVisible(false);
    frames(stage::TextureResidency::kUndrawnFrames - 2);
    EXPECT_TRUE(boardTexture->isUploaded()) << "let go before it had been left undrawn long enough";
    frames(2);
    EXPECT_FALSE(boardTexture->isUploaded());
    EXPECT_FALSE(boardTexture->holdsPixels());
    EXPECT_TRUE(named->getTexture()->isUploaded()) << "a picture the warm list names was let go";
    EXPECT_TRUE(shown->getTexture()->isUploaded());

    // Shown again: read from its file in that frame, with a line saying so.
    board->setVisible(true);
    named->setVisible(true);
    LogCapture cap;
    const Image after = frame();
    EXPECT_EQ(rt::maxChannelDifference(before, after), 0);
    EXPECT_TRUE(cap.containsFragment("pic1.png again"));
    EXPECT_TRUE(boardTexture->isUploaded());
}

TEST_F(PictureResidency, TheSceneGoingOutKeepsOnlyWhatTheTransitionStillDraws) {
    Director* d = Director::getInstance();
    Scene* out = grey();
    Sprite* shown = sprite(out, 0, 60, 60);
    Sprite* hidden = sprite(out, 1, 200, 200);
    Sprite* soon = sprite(out, 2, 60, 300);  // shown by the next scene later
    // Made in memory: no file to come back from.
    const uint8_t px[4] = {10, 20, 30, 255};
    auto* made = new Texture2D();
    ASSERT_TRUE(made->initWithRGBA(px, 1, 1));
    Sprite* madeSprite = Sprite::createWithTexture(made);
    madeSprite->setPosition(250, 60);
    madeSprite->setScale(20);
    out->addChild(madeSprite);
    made->release();
    d->runWithScene(out);
    frame();
    hidden->setVisible(false);
    soon->setVisible(false);
    madeSprite->setVisible(false);
    frame();

    Scene* in = grey();
    sprite(in, 3, 160, 240);
    // The new screen's warm list, made as its build makes it: it waits until
    // the transition is over.
    TextureCache* cache = TextureCache::getInstance();
    stage::TextureResidency* residency = stage::TextureResidency::getInstance();
    residency->warmImages({name(2), name(4)});
    EXPECT_EQ(residency->warmCount(), 1u);
    d->replaceScene(TransitionFade::create(0.5f, in));
    frame();  // the switch to the transition: the scene going out is drawn
    EXPECT_EQ(residency->warmCount(), 0u) << "warming went on while the scene going out held its pictures";
    EXPECT_TRUE(shown->getTexture()->isUploaded());
    EXPECT_FALSE(hidden->getTexture()->isUploaded());
    EXPECT_TRUE(soon->getTexture()->isUploaded()) << "a picture the warm list names was let go";
    EXPECT_TRUE(made->isUploaded());
    EXPECT_TRUE(made->holdsPixels());

    frames(20);  // past half-way: only the new scene is drawn
    EXPECT_FALSE(shown->getTexture()->isUploaded());
    EXPECT_EQ(residency->warmCount(), 0u);
    frames(20);
    ASSERT_EQ(d->getRunningScene(), in);
    frame();
    EXPECT_EQ(residency->warmCount(), 1u) << "the warm list did not go on once the new scene ran alone";
    EXPECT_NE(cache->textureForKey(name(2)), nullptr);
}

TEST_F(PictureResidency, APictureHandedOutWhileDecodingIsUploadedInACalmFrameBeforeItsFirstDraw) {
    auto* cache = TextureCache::getInstance();
    Director* director = Director::getInstance();
    director->runWithScene(grey());
    const Image cold = [&] {
        Scene* shown = grey();
        sprite(shown, 0, 160, 240);
        director->replaceScene(shown);
        frames(2);
        Image img = frame();
        cache->removeAllTextures();
        return img;
    }();
    director->replaceScene(grey());
    frames(2);

    stage::testing::TextureCacheProbe::holdDecodes(true);
    stage::TextureResidency::getInstance()->warmImages({name(0)});
    Texture2D* late = cache->addImage(name(0));
    late->retain();
    ASSERT_TRUE(late->isLate());
    EXPECT_FALSE(late->latePixelsReady());
    stage::testing::TextureCacheProbe::holdDecodes(false);
    // The decode runs on a worker; nothing is uploaded until it is done.
    for (int i = 0; i < 10000 && !late->latePixelsReady(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(late->latePixelsReady());
    // Calm frames of a scene that does not draw it upload it ahead.
    frames(6);
    EXPECT_TRUE(late->isUploaded());
    EXPECT_FALSE(late->isLate());

    Scene* shown = grey();
    Sprite* s = Sprite::createWithTexture(late);
    s->setPosition(160, 240);
    s->setScale(4);
    shown->addChild(s);
    director->replaceScene(shown);
    frames(2);
    EXPECT_EQ(frame().data(), cold.data()) << "uploaded ahead, it draws as a picture loaded cold";
    late->release();
}
