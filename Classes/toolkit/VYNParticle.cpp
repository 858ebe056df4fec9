/*
 * Creates particle emitters by placing a new system first and then attaching it to a parent, while
 * changing an existing one only reports a failed check.
 */
#include "VYNParticle.h"

#include "stage/base/Check.h"
#include "stage/scene/Node.h"
#include "stage/scene/ParticleSystem.h"

stage::ParticleSystem* VYNParticle::particleAdd(stage::Node* parent, const std::string& file, float x, float y) {
    stage::ParticleSystem* particle = stage::ParticleSystem::create(file);
    particle->setPosition(x, y);
    STAGE_CHECK(parent != nullptr, "VYNParticle: no parent for the particle system.");
    // Without a parent the system is still returned, attached to nothing.
    if (parent) parent->addChild(particle);
    return particle;
}

void VYNParticle::particleChange(const std::string& /*file*/) {
    STAGE_CHECK(false, "VYNParticle: particle change not implemented.");
}
