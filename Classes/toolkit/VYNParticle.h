#pragma once
// One-call particle emitters.

#include <string>

namespace stage {
class Node;
class ParticleSystem;
}  // namespace stage

class VYNParticle {
public:
    // A particle system from the particle file (looked up by bare name), at
    // (x, y) design points, added to `parent`. A file that cannot be read
    // gives an empty system that emits nothing.
    static stage::ParticleSystem* particleAdd(stage::Node* parent, const std::string& file, float x, float y);
    // Not available: reports a failed check and changes nothing.
    static void particleChange(const std::string& file);
};
