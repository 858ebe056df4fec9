/*
 * A shared random generator, seeded from STAGE_RANDOM_SEED for repeatable runs or else from the
 * system's random device.
 */
#include "stage/base/Random.h"

#include <cstdlib>

#include "stage/base/Log.h"

namespace stage {

Random* Random::getInstance() {
    static Random instance;
    return &instance;
}

Random::Random() {
    const char* env = std::getenv("STAGE_RANDOM_SEED");
    if (env && *env) {
        char* end = nullptr;
        unsigned long value = std::strtoul(env, &end, 10);
        // The whole value must parse: "12x" stops at the x and falls back to the system seed.
        if (end && *end == '\0') {
            engine_.seed(static_cast<uint32_t>(value));
            return;
        }
        STAGE_LOGW("RANDOM", "STAGE_RANDOM_SEED \"%s\" is not a number; seeding from the system", env);
    }
    std::random_device device;
    engine_.seed(device());
}

void Random::seed(uint32_t value) { engine_.seed(value); }

uint32_t Random::next() { return static_cast<uint32_t>(engine_()); }

// The top 24 bits fit a float exactly, so the result runs from 0 to 16777215/16777216 and never
// rounds up to 1.
float Random::nextFloat() { return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f); }

}  // namespace stage
