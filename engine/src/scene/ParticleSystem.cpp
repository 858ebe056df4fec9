/*
 * Simulates and draws a pool of short-lived textured quads. A configuration, read from a file or
 * handed in, is copied, the pool is sized from it and a texture is picked; after that update emits
 * new particles, ages the live ones and drops the dead, and draw turns what is left into quads.
 * One invariant carries all of this: the live particles are the first count_ entries of
 * particles_, and later entries are leftovers. Random values come from rng_ in a fixed order, so
 * adding or moving a draw changes what a given seed produces.
 */
#include "stage/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "stage/base/Log.h"
#include "stage/base/Random.h"
#include "stage/platform/FileUtils.h"
#include "stage/render/Image.h"
#include "stage/render/Renderer.h"
#include "stage/render/Texture2D.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/ParticlePlistLoader.h"

namespace stage {

namespace {

const char* kTag = "PARTICLE";

// A soft white dot, used when a file names no usable texture.
Texture2D* defaultParticleTexture() {
    // Built on first use and then shared; the static pointer keeps the reference from new, so
    // systems that retain and release it do not destroy it.
    static Texture2D* tex = nullptr;
    if (!tex) {
        const int n = 32;
        std::vector<uint8_t> px(n * n * 4);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
                // At pixel (16, 16) dx and dy are 0.03125, a is about 0.956 and its square gives a
                // byte of 232; in the corners the distance exceeds 1 and max holds a at 0.
                float a = std::max(0.f, 1.f - std::sqrt(dx * dx + dy * dy));
                uint8_t* p = &px[(y * n + x) * 4];
                p[0] = p[1] = p[2] = 255;
                p[3] = static_cast<uint8_t>(a * a * 255);
            }
        tex = new Texture2D();
        tex->initWithRGBA(px.data(), n, n);
    }
    return tex;
}

float clamp01(float v) { return std::min(1.f, std::max(0.f, v)); }

}  // namespace

// Hands back a system even when the file cannot be loaded: the result of initWithFile is dropped,
// and the caller gets one that starts out inactive.
ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    auto* p = new ParticleSystem();
    p->initWithFile(plistFile);
    p->autorelease();
    return p;
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config) {
    auto* p = new ParticleSystem();
    p->initWithConfig(config);
    p->autorelease();
    return p;
}

// One draw from the shared generator seeds this system's own, so its later draws do not disturb
// other systems.
ParticleSystem::ParticleSystem() : rng_(Random::getInstance()->next()) {}

ParticleSystem::~ParticleSystem() {
    if (texture_) texture_->release();
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    std::string path = FileUtils::getInstance()->fullPathForFilename(plistFile);
    ParticleConfig c;
    if (path.empty()) {
        STAGE_LOGE(kTag, "particle file not found: %s", plistFile.c_str());
        initWithConfig(ParticleConfig());
        // initWithConfig sets active_ itself, so it has to be cleared afterwards.
        active_ = false;
        return false;
    }
    if (!ParticlePlistLoader::loadFile(path, c)) {
        // The loader has said why; an empty system keeps the scene going.
        initWithConfig(ParticleConfig());
        active_ = false;
        return false;
    }
    // Set before initWithConfig, because loadTexture uses the name in its log lines and to look
    // for a picture beside the particle file.
    name_ = plistFile;
    return initWithConfig(c);
}

bool ParticleSystem::initWithConfig(const ParticleConfig& config) {
    config_ = config;
    // 25000 becomes 10000 and -5 becomes 0. The pool is allocated in full on the next line and
    // does not grow while emitting.
    config_.maxParticles = std::max(0, std::min(config_.maxParticles, 10000));
    particles_.assign(static_cast<size_t>(config_.maxParticles), Particle());
    count_ = 0;
    emitCounter_ = 0.f;
    elapsed_ = 0.f;
    if (config_.emissionRate >= 0.f) {
        emissionRate_ = config_.emissionRate;
    } else {
        // No rate in the file: enough to keep the pool full over one life.
        emissionRate_ = config_.maxParticles / std::max(config_.life, 1.f / 60.f);
    }
    blend_ = config_.blend;
    // Our textures are premultiplied: a source factor of SRC_ALPHA becomes
    // ONE with premultiplied vertex colours, which gives the same picture.
    if (blend_.src == blend::SRC_ALPHA) blend_.src = blend::ONE;
    setPosition(config_.sourcePosition);
    setContentSize(Size());
    active_ = config_.maxParticles > 0;
    // An empty pool draws nothing, so the texture search and its possible warning are skipped.
    if (config_.maxParticles == 0)
        setTexture(defaultParticleTexture());
    else
        loadTexture(name_.empty() ? std::string("particle config") : name_);
    return true;
}

void ParticleSystem::loadTexture(const std::string& what) {
    // A picture that cannot be decoded has already been named by its own log
    // line; the fallback to the default particle is then not reported again.
    bool reported = false;
    if (!config_.textureImage.empty()) {
        Image img;
        if (img.initWithData(config_.textureImage.data(), config_.textureImage.size(), what + " (embedded texture)")) {
            auto* t = new Texture2D();
            t->initWithImage(img);
            setTexture(t);
            // setTexture has taken its own reference, so the one from new is given up here. The
            // encoded bytes have served their purpose and are dropped too.
            t->release();
            config_.textureImage.clear();
            config_.textureImage.shrink_to_fit();
            return;
        }
        reported = true;
    }
    if (!config_.textureFileName.empty()) {
        // By bare name on the search paths, else beside the particle file.
        std::string key = config_.textureFileName;
        if (FileUtils::getInstance()->fullPathForFilename(key).empty()) {
            // If what resolves to /data/fx/fire.plist and the key is spark.png, this tries
            // /data/fx/spark.png. A key found nowhere becomes empty, which skips the cache.
            std::string path = FileUtils::getInstance()->fullPathForFilename(what);
            auto slash = path.rfind('/');
            std::string beside = slash == std::string::npos ? std::string() : path.substr(0, slash + 1) + key;
            key = !beside.empty() && FileUtils::getInstance()->isFileExist(beside) ? beside : std::string();
        }
        if (!key.empty()) {
            // Borrowed from the cache: setTexture retains it, so no release is due here. A missing
            // picture still comes back as an object, hence the isMissing test.
            Texture2D* t = TextureCache::getInstance()->addImage(key);
            if (!t->isMissing()) {
                setTexture(t);
                return;
            }
            reported = true;
        }
    }
    if (!reported)
        STAGE_LOGW(kTag, "%s: no usable texture (\"%s\"); the default particle is used", what.c_str(),
                   config_.textureFileName.c_str());
    setTexture(defaultParticleTexture());
}

// The system owns one reference to whatever texture_ points at, given back here or in the
// destructor. Null is accepted and leaves draw with nothing to do.
void ParticleSystem::setTexture(Texture2D* texture) {
    if (texture == texture_) return;
    if (texture) texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
}

// Ends emission only: live particles keep moving in update until their time runs out.
void ParticleSystem::stopSystem() {
    active_ = false;
    elapsed_ = config_.duration;
    emitCounter_ = 0.f;
}

// Setting count_ to 0 drops the live particles at once. The generator is not reseeded, so a
// restart continues the random sequence instead of replaying it.
void ParticleSystem::resetSystem() {
    active_ = config_.maxParticles > 0;
    elapsed_ = 0.f;
    emitCounter_ = 0.f;
    count_ = 0;
}

// From the engine's 32-bit draws by one fixed formula: the standard library's
// distributions differ between libraries, and a seed must give the same
// particles on the desktop and in the browser.
float ParticleSystem::rand11() {
    // Keeps the top 24 bits, which a float holds exactly, and maps them from -1 up to but not
    // including 1: 0 gives -1 and 8388608 gives 0.
    return static_cast<float>(rng_() >> 8) * (2.0f / 16777216.0f) - 1.0f;
}

// Takes four draws even where a variance is zero, so the sequence does not depend on the colours.
// A base of 0.9, a variance of 0.3 and a draw of 0.5 make 1.05, held at 1.
Color4F ParticleSystem::variedColor(const Color4F& base, const Color4F& variance) {
    const float a = rand11();
    const float b = rand11();
    const float g = rand11();
    const float r = rand11();
    return Color4F(clamp01(base.r + variance.r * r), clamp01(base.g + variance.g * g), clamp01(base.b + variance.b * b),
                   clamp01(base.a + variance.a * a));
}

void ParticleSystem::addParticle() {
    // Leaves before any draw is taken, so a full pool does not advance the random sequence.
    if (count_ >= config_.maxParticles) return;
    Particle& p = particles_[static_cast<size_t>(count_)];
    const ParticleConfig& c = config_;
    p.timeToLive = std::max(0.f, c.life + c.lifeVar * rand11());
    // The draws that make up one value are taken one statement each, in a
    // fixed order (the order in which a call's arguments are evaluated is
    // the compiler's choice): y before x, alpha, blue, green, then red.
    const float posY = rand11();
    const float posX = rand11();
    p.pos = Point(c.sourcePositionVar.x * posX, c.sourcePositionVar.y * posY);
    const Color4F start = variedColor(c.startColor, c.startColorVar);
    const Color4F end = variedColor(c.endColor, c.endColorVar);
    // The deltas below are changes per second, spread over the whole life; the tiny floor keeps a
    // zero life from dividing by zero.
    float life = std::max(p.timeToLive, 1e-6f);
    p.color = start;
    p.deltaColor = Color4F((end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                           (end.a - start.a) / life);
    float startSize = std::max(0.f, c.startSize + c.startSizeVar * rand11());
    p.size = startSize;
    // An end size of -1 keeps the start size. That path takes no draw, so the values after it use
    // earlier numbers of the sequence than on the other path.
    if (c.endSize == -1.f) {
        p.deltaSize = 0.f;
    } else {
        float endSize = std::max(0.f, c.endSize + c.endSizeVar * rand11());
        p.deltaSize = (endSize - startSize) / life;
    }
    float startSpin = c.startSpin + c.startSpinVar * rand11();
    float endSpin = c.endSpin + c.endSpinVar * rand11();
    p.rotation = startSpin;
    p.deltaRotation = (endSpin - startSpin) / life;
    float a = degreesToRadians(c.angle + c.angleVar * rand11());
    if (c.mode == ParticleConfig::Mode::Gravity) {
        float speed = c.speed + c.speedVar * rand11();
        p.dir = Point(std::cos(a) * speed, std::sin(a) * speed);
        p.radialAccel = c.radialAccel + c.radialAccelVar * rand11();
        p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVar * rand11();
    } else {
        float startRadius = c.startRadius + c.startRadiusVar * rand11();
        float endRadius = c.endRadius + c.endRadiusVar * rand11();
        p.radius = startRadius;
        // A start radius of 100 and an end radius of 0 over 2 seconds give -50 a second.
        p.deltaRadius = (endRadius - startRadius) / life;
        p.angle = a;
        p.degreesPerSecond = degreesToRadians(c.rotatePerSecond + c.rotatePerSecondVar * rand11());
        // Replaces the position set above: sourcePositionVar has no effect in this mode, though
        // its two draws are still taken.
        p.pos = Point(-std::cos(a) * startRadius, -std::sin(a) * startRadius);
    }
    ++count_;
}

void ParticleSystem::update(float dt) {
    if (active_ && emissionRate_ > 0.f) {
        // The gap between particles in seconds. At 100 a second it is 0.01: a step of 0.016 emits
        // one and carries 0.006 over, then the next reaches 0.022 and emits two.
        float rate = 1.f / emissionRate_;
        // Time spent with a full pool is not saved up, so slots that come free later are not
        // filled in one burst.
        if (count_ < config_.maxParticles) emitCounter_ += dt;
        while (count_ < config_.maxParticles && emitCounter_ > rate) {
            addParticle();
            emitCounter_ -= rate;
        }
        elapsed_ += dt;
        if (config_.duration != -1.f && config_.duration < elapsed_) stopSystem();
    }
    // Particles emitted just above are aged in this same pass, by the full dt.
    int i = 0;
    while (i < count_) {
        Particle& p = particles_[static_cast<size_t>(i)];
        p.timeToLive -= dt;
        if (p.timeToLive > 0.f) {
            if (config_.mode == ParticleConfig::Mode::Gravity) {
                Point radial;
                float len = p.pos.length();
                // Guards the division: at the emitter's centre there is no outward direction to
                // normalise.
                if (len > 1e-6f) radial = p.pos / len;
                Point tangential(-radial.y, radial.x);
                Point acc = radial * p.radialAccel + tangential * p.tangentialAccel + config_.gravity;
                // Velocity first, then position from the new velocity; swapping the two would
                // change the paths.
                p.dir += acc * dt;
                p.pos += p.dir * dt;
            } else {
                p.angle += p.degreesPerSecond * dt;
                p.radius += p.deltaRadius * dt;
                p.pos = Point(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
            }
            p.color.r += p.deltaColor.r * dt;
            p.color.g += p.deltaColor.g * dt;
            p.color.b += p.deltaColor.b * dt;
            p.color.a += p.deltaColor.a * dt;
            p.size = std::max(0.f, p.size + p.deltaSize * dt);
            p.rotation += p.deltaRotation * dt;
            ++i;
        } else {
            // Keep the live ones packed at the front.
            if (i != count_ - 1) particles_[static_cast<size_t>(i)] = particles_[static_cast<size_t>(count_ - 1)];
            // i stays put, so the particle just copied in is aged next. With five live and slot 1
            // dead, slot 4 moves into slot 1 and count_ becomes 4.
            --count_;
        }
    }
    // Must stay the last step: removal can end this node's life, so no member may be touched after
    // it.
    if (autoRemove_ && isFinished() && getParent()) {
        unscheduleUpdate();
        removeFromParentAndCleanup(true);
    }
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void ParticleSystem::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    if (!texture_ || count_ == 0) return;
    // These source factors do not scale colour by alpha, so the vertex colour carries it: full red
    // at alpha 0.5 is sent as red 128 here and as 255 otherwise.
    bool premultiply = blend_.src == blend::ONE || blend_.src == blend::ZERO;
    for (int i = 0; i < count_; ++i) {
        const Particle& p = particles_[static_cast<size_t>(i)];
        float h = p.size * 0.5f;
        if (h <= 0.f) continue;
        // Negated so that a positive rotation turns clockwise with y pointing up.
        float r = -degreesToRadians(p.rotation);
        float cr = std::cos(r), sr = std::sin(r);
        const Point offs[4] = {Point(-h, -h), Point(h, -h), Point(-h, h), Point(h, h)};
        const float us[4] = {0, 1, 0, 1}, vs[4] = {1, 1, 0, 0};
        Color4F c(clamp01(p.color.r), clamp01(p.color.g), clamp01(p.color.b), clamp01(p.color.a));
        float m = premultiply ? c.a : 1.f;
        RenderVertex q[4];
        for (int k = 0; k < 4; ++k) {
            Point local(p.pos.x + offs[k].x * cr - offs[k].y * sr, p.pos.y + offs[k].x * sr + offs[k].y * cr);
            // Particles are kept in node space and transformed only here, so live ones follow when
            // the node moves.
            Point w = nodeToWorld.apply(local);
            q[k] = RenderVertex{w.x, w.y, us[k], vs[k], static_cast<uint8_t>(c.r * m * 255 + 0.5f),
                                static_cast<uint8_t>(c.g * m * 255 + 0.5f), static_cast<uint8_t>(c.b * m * 255 + 0.5f),
                                static_cast<uint8_t>(c.a * 255 + 0.5f)};
        }
        renderer->drawQuad(texture_, q, blend_);
    }
}

}  // namespace stage
