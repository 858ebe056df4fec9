// The particle emitter's simulation, without drawing: emission rate, duration,
// stop/reset, both modes, and harmless empty systems for bad files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "stage/base/AutoreleasePool.h"
#include "stage/base/Log.h"
#include "stage/core/Director.h"
#include "stage/core/GLView.h"
#include "stage/scene/Scene.h"
#include "stage/platform/FileUtils.h"
#include "stage/render/Image.h"
#include "stage/render/Texture2D.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/ParticleSystem.h"
#include "support/RenderTestSupport.h"

using namespace stage;

namespace {

// Steps particle emitters through simulated time with no drawing, then reads their counts, flags
// and positions. Tests mostly take the base config built here, change the few values they are
// about, create a system from it and advance it in fixed ticks of 1/60 s. Others write small
// particle files to a scratch folder, so that loading, texture lookup and log reports can be
// checked too. The fixture empties the autorelease pool and the texture cache after each test, so
// one test's textures don't reach the next.
ParticleConfig simple() {
    ParticleConfig c;
    c.maxParticles = 100;
    c.life = 2.f;
    c.duration = -1.f;
    c.startSize = 8.f;
    return c;
}

void run(ParticleSystem* ps, float seconds) {
    // Adding 0.5 rounds to the nearest tick. Without it a product such as 0.6 * 60 that lands just
    // under 36 would be cut to 35.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) ps->update(1.f / 60.f);
}

class ParticleSim : public ::testing::Test {
protected:
    void TearDown() override {
        // Pooled objects are let go first, so systems that die here no longer hold textures when
        // the cache is emptied.
        AutoreleasePool::current()->drain();
        TextureCache::getInstance()->removeAllTextures();
    }
};

}  // namespace

TEST_F(ParticleSim, RateIsDerivedFromPoolAndLifeWhenAbsent) {
    ParticleSystem* ps = ParticleSystem::createWithConfig(simple());
    // 100 particles / 2 s of life = 50 per second, the rate that just keeps the pool full.
    EXPECT_FLOAT_EQ(ps->getEmissionRate(), 50.f);
    run(ps, 1.f);
    // After 1 s none has reached its 2 s life, so the count is simply what was emitted. The margin
    // of 2 allows for fractions carried between ticks.
    EXPECT_NEAR(ps->getParticleCount(), 50, 2);
    run(ps, 3.f);
    EXPECT_LE(ps->getParticleCount(), 100);  // never more than the pool
    ParticleConfig c = simple();
    c.emissionRate = 10.f;
    EXPECT_FLOAT_EQ(ParticleSystem::createWithConfig(c)->getEmissionRate(), 10.f);
}

TEST_F(ParticleSim, DurationStopsEmissionAndForeverNeverDoes) {
    ParticleConfig c = simple();
    c.duration = 0.5f;
    // Emission ends at 0.5 s and the last particle dies by about 0.75 s. The first run (0.6 s)
    // ends between the two, the second (1.1 s in total) after both.
    c.life = 0.25f;
    ParticleSystem* brief = ParticleSystem::createWithConfig(c);
    EXPECT_TRUE(brief->isActive());
    run(brief, 0.6f);
    EXPECT_FALSE(brief->isActive());
    run(brief, 0.5f);
    EXPECT_TRUE(brief->isFinished());

    ParticleSystem* forever = ParticleSystem::createWithConfig(simple());
    run(forever, 10.f);
    EXPECT_TRUE(forever->isActive());
    forever->stopSystem();
    EXPECT_FALSE(forever->isActive());
    // A reset both restarts emission and empties the pool, so the count is 0 until the next
    // update.
    forever->resetSystem();
    EXPECT_TRUE(forever->isActive());
    EXPECT_EQ(forever->getParticleCount(), 0);
}

TEST_F(ParticleSim, GravityPullsAndRadiusModeCirclesInward) {
    ParticleConfig g = simple();
    g.gravity = Point(0, -100);
    // One slot and a very high rate fill the pool at once, and the 2 s life outlasts the run, so
    // particles()[0] is the same particle throughout.
    g.maxParticles = 1;
    g.emissionRate = 1000;
    ParticleSystem* fall = ParticleSystem::createWithConfig(g);
    run(fall, 0.5f);
    ASSERT_EQ(fall->getParticleCount(), 1);
    // From rest, half a second at 100 gives a fall of 0.5 * 100 * 0.25 = 12.5, well past the limit
    // of 5.
    EXPECT_LT(fall->particles()[0].pos.y, -5.f);

    ParticleConfig r = simple();
    r.mode = ParticleConfig::Mode::Radius;
    r.maxParticles = 1;
    r.emissionRate = 1000;
    r.startRadius = 100;
    r.endRadius = 0;
    r.rotatePerSecond = 90;
    ParticleSystem* orbit = ParticleSystem::createWithConfig(r);
    run(orbit, 1.f);
    ASSERT_EQ(orbit->getParticleCount(), 1);
    float radius = orbit->particles()[0].pos.length();
    // Halfway through its 2 s life the radius has shrunk from 100 to about 50. Turning doesn't
    // alter the distance from the centre, so wide bounds suffice.
    EXPECT_LT(radius, 100.f);
    EXPECT_GT(radius, 20.f);
}

TEST_F(ParticleSim, SameSeedSameParticles) {
    ParticleConfig c = simple();
    c.speed = 50;
    // The spread makes the random draws matter; without it two systems could agree whatever their
    // seeds.
    c.speedVar = 40;
    c.angleVar = 180;
    ParticleSystem* a = ParticleSystem::createWithConfig(c);
    ParticleSystem* b = ParticleSystem::createWithConfig(c);
    // Seeds are set before the first update, since particles emitted earlier would have drawn from
    // another sequence.
    a->setRandomSeed(99);
    b->setRandomSeed(99);
    run(a, 1.f);
    run(b, 1.f);
    // Must be an ASSERT: the loop below indexes b's particles by a's count.
    ASSERT_EQ(a->getParticleCount(), b->getParticleCount());
    for (int i = 0; i < a->getParticleCount(); ++i) EXPECT_EQ(a->particles()[i].pos, b->particles()[i].pos);
}

TEST_F(ParticleSim, EveryFixtureMakesASystemWithATexture) {
    std::vector<std::string> files = rt::ownParticleFiles();
    const std::string shared = rt::sharedParticleDir();
    if (!shared.empty())
        for (auto& e : std::filesystem::directory_iterator(shared))
            if (e.path().extension() == ".plist") files.push_back(e.path().string());
    FileUtils::getInstance()->setSearchPaths({CLINIC_RESOURCES_DIR});  // the pack's files name their textures
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        ParticleSystem* ps = ParticleSystem::create(file);
        EXPECT_GT(ps->getTotalParticles(), 0);
        ASSERT_NE(ps->getTexture(), nullptr);
        EXPECT_GT(ps->getTexture()->pixelsWide(), 0);
        run(ps, 0.5f);
    }
    FileUtils::getInstance()->setSearchPaths({});
    // The skip comes last, so the project's own files are still checked when the shared folder is
    // absent.
    if (shared.empty()) GTEST_SKIP() << rt::sharedParticleSkipLine();
}

TEST_F(ParticleSim, BadFileGivesAnEmptyHarmlessSystem) {
    std::string dir = rt::scratchDir("badparticle");
    // Malformed in two ways: the count is a word, not a number, and the dict and plist are never
    // closed. The temporary stream closes at the end of the statement, so the file is complete
    // before it is read.
    std::ofstream(dir + "bad.plist") << "<plist><dict><key>maxParticles</key><string>lots</string>";
    LogCapture cap;
    for (const std::string& name : {dir + "bad.plist", std::string("no-such-file.plist")}) {
        SCOPED_TRACE(name);
        ParticleSystem* ps = ParticleSystem::create(name);
        ASSERT_NE(ps, nullptr);
        EXPECT_FALSE(ps->isActive());
        run(ps, 1.f);
        EXPECT_EQ(ps->getParticleCount(), 0);
        // A reset starts a good system again, but must not bring this one to life.
        ps->resetSystem();
        run(ps, 1.f);
        EXPECT_EQ(ps->getParticleCount(), 0);
    }
    EXPECT_TRUE(cap.containsFragment("bad.plist"));
    EXPECT_TRUE(cap.containsFragment("no-such-file.plist"));
}

TEST_F(ParticleSim, AutoRemoveTakesAFinishedSystemOutOfTheScene) {
    GLView::getInstance()->setFrameSize(320, 480);
    GLView::getInstance()->setDesignResolutionSize(320, 480, ResolutionPolicy::NoBorder);
    Director* d = Director::getInstance();
    d->setOpenGLView(GLView::getInstance());
    Scene* s = Scene::create();
    d->runWithScene(s);
    d->mainLoop();
    ParticleConfig c = simple();
    c.duration = 0.2f;
    c.life = 0.2f;
    ParticleSystem* ps = ParticleSystem::createWithConfig(c);
    ps->setAutoRemoveOnFinish(true);
    s->addChild(ps);
    for (int i = 0; i < 10; ++i) d->mainLoop();
    // Taking a frame as 1/60 s, ten frames are about 0.17 s, still inside the 0.2 s of emission.
    // The fifty reached below are about 0.83 s, past the 0.4 s at which the last particle dies.
    EXPECT_EQ(s->getChildrenCount(), 1u);  // still emitting or fading
    for (int i = 0; i < 40; ++i) d->mainLoop();
    EXPECT_EQ(s->getChildrenCount(), 0u);
    d->reset();
}

TEST_F(ParticleSim, TextureFileIsFoundBesideTheParticleFile) {
    std::string dir = rt::scratchDir("besides");
    // Four opaque red RGBA pixels, 2 × 2.
    const uint8_t px[16] = {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
    Image img;
    ASSERT_TRUE(img.initWithRawData(px, 2, 2));
    ASSERT_TRUE(img.saveToFile(dir + "spark.png"));
    // The texture is named without a folder, and this test adds no search path for the scratch
    // folder.
    std::ofstream(dir + "spark.plist") << "<plist version=\"1.0\"><dict><key>maxParticles</key><integer>5</integer>"
                                          "<key>textureFileName</key><string>spark.png</string></dict></plist>";
    ParticleSystem* ps = ParticleSystem::create(dir + "spark.plist");
    ASSERT_NE(ps->getTexture(), nullptr);
    EXPECT_EQ(ps->getTexture()->pixelsWide(), 2);
}

TEST_F(ParticleSim, AnUndecodableTextureIsReportedOnce) {
    std::string dir = rt::scratchDir("broken-texture");
    std::ofstream(dir + "spark.png") << "not a picture";
    // zlib-packed "not a picture": unpacks, then fails to decode.
    const std::string embedded = "<key>textureImageData</key><string>eJzLyy9RSFQoyEwuKS1KBQAhaQTv</string>";
    const std::string file = "<key>textureFileName</key><string>spark.png</string>";
    const struct {
        const char* why;
        std::string texture;
        int reports;  // one per picture that failed
    } cases[] = {
        {"undecodable file", file, 1},
        {"undecodable embedded data", embedded, 1},
        {"both undecodable", embedded + file, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The cases reuse the same file names, so a texture cached by one could keep the next from
        // decoding and reporting.
        TextureCache::getInstance()->removeAllTextures();
        std::ofstream(dir + "spark.plist") << "<plist version=\"1.0\"><dict><key>maxParticles</key><integer>5"
                                              "</integer>" + c.texture + "</dict></plist>";
        // A new capture per case, opened before loading, keeps the counts apart.
        LogCapture cap;
        ParticleSystem* ps = ParticleSystem::create(dir + "spark.plist");
        // Even with both pictures undecodable the system still has a texture.
        ASSERT_NE(ps->getTexture(), nullptr);
        int reports = 0;
        for (const auto& l : cap.lines())
            if (l.priority >= LogPriority::Warn) ++reports;
        EXPECT_EQ(reports, c.reports);
    }
}
