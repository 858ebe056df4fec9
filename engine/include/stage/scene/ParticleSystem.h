#pragma once
// A particle emitter. Particles live in the emitter's own space (they move
// with the node) and are drawn as textured, tinted, turned squares in one
// batch. Gravity mode: each particle starts with a speed along its angle and
// is pulled by gravity plus radial and tangential accelerations. Radius mode:
// each particle circles the emitter, its radius going from the start to the
// end radius over its life.
//
// A file that cannot be read gives an empty, harmless system (nothing is
// emitted, isActive() false) after an error line.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "stage/scene/Node.h"
#include "stage/scene/ParticleConfig.h"

namespace stage {

class Texture2D;

class ParticleSystem : public Node {
public:
    // Autoreleased; never null. The file is looked up by bare name.
    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithConfig(const ParticleConfig& config);

    ParticleSystem();
    ~ParticleSystem() override;
    bool initWithFile(const std::string& plistFile);
    bool initWithConfig(const ParticleConfig& config);

    // Stops emitting; live particles run out their lives.
    void stopSystem();
    // Kills every particle and starts emitting again from time 0.
    void resetSystem();
    // True while emitting.
    bool isActive() const { return active_; }
    // Emission over (duration passed or stopped) and no particle left.
    bool isFinished() const { return !active_ && count_ == 0; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }
    // Remove the node from its parent once finished.
    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }

    int getParticleCount() const { return count_; }
    int getTotalParticles() const { return config_.maxParticles; }
    const ParticleConfig& getConfig() const { return config_; }
    // Particles per second actually used (the file's, or max / life).
    float getEmissionRate() const { return emissionRate_; }
    Texture2D* getTexture() const { return texture_; }
    void setTexture(Texture2D* texture);
    const BlendFunc& getBlendFunc() const { return blend_; }
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }

    // Seeds this system's own random source (tests get the same frame every run).
    void setRandomSeed(uint32_t seed) { rng_.seed(seed); }

    // Advances the simulation by dt seconds (called every frame while running).
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;

    struct Particle {
        Point pos;
        Point dir;           // gravity mode: velocity, points/s
        float radialAccel, tangentialAccel;
        float angle, degreesPerSecond, radius, deltaRadius;  // radius mode (radians, points)
        Color4F color, deltaColor;
        float size, deltaSize;
        float rotation, deltaRotation;
        float timeToLive;
    };
    const std::vector<Particle>& particles() const { return particles_; }

private:
    float rand11();
    // base + variance * (a draw in [-1, 1]) per channel, clamped to [0, 1].
    Color4F variedColor(const Color4F& base, const Color4F& variance);
    void addParticle();
    void loadTexture(const std::string& what);

    ParticleConfig config_;
    std::string name_;
    std::vector<Particle> particles_;
    int count_ = 0;
    float emissionRate_ = 0.f;
    float emitCounter_ = 0.f;
    float elapsed_ = 0.f;
    bool active_ = false;
    bool autoRemove_ = false;
    Texture2D* texture_ = nullptr;
    BlendFunc blend_ = BlendFunc::ADDITIVE;
    std::mt19937 rng_;
};

}  // namespace stage
