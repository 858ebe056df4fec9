#pragma once
// What a particle emitter is told to do, as read from a particle file. Every
// value with a variance is drawn per particle as value + variance × u with u
// uniform in [-1, 1]. Units: points, seconds, degrees, colours 0..1.

#include <string>
#include <vector>

#include "stage/base/Geometry.h"
#include "stage/base/Types.h"

namespace stage {

struct ParticleConfig {
    enum class Mode { Gravity = 0, Radius = 1 };

    Mode mode = Mode::Gravity;
    int maxParticles = 0;
    // Particles per second; < 0 until derived (max / life) when the file has none.
    float emissionRate = -1.f;
    float duration = -1.f;  // -1: emit forever
    float life = 0.f, lifeVar = 0.f;
    float angle = 0.f, angleVar = 0.f;
    Point sourcePosition, sourcePositionVar;
    float startSize = 0.f, startSizeVar = 0.f;
    float endSize = -1.f, endSizeVar = 0.f;  // -1: keep the start size
    float startSpin = 0.f, startSpinVar = 0.f, endSpin = 0.f, endSpinVar = 0.f;
    Color4F startColor, startColorVar{0, 0, 0, 0}, endColor, endColorVar{0, 0, 0, 0};

    // Gravity mode.
    Point gravity;
    float speed = 0.f, speedVar = 0.f;
    float radialAccel = 0.f, radialAccelVar = 0.f;
    float tangentialAccel = 0.f, tangentialAccelVar = 0.f;

    // Radius mode: from the start radius to the end radius, turning.
    float startRadius = 0.f, startRadiusVar = 0.f;
    float endRadius = 0.f, endRadiusVar = 0.f;
    float rotatePerSecond = 0.f, rotatePerSecondVar = 0.f;

    BlendFunc blend = BlendFunc::ADDITIVE;

    std::string textureFileName;
    // Decoded bytes of the embedded picture (PNG or TIFF), empty when none.
    std::vector<uint8_t> textureImage;
};

}  // namespace stage
