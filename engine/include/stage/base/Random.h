#pragma once
// The process's source of uniformly distributed 32-bit numbers. Seeded from
// the system at start-up, or from STAGE_RANDOM_SEED when set; tests seed it
// to replay the same sequence.

#include <cstdint>
#include <random>

namespace stage {

class Random {
public:
    static Random* getInstance();

    void seed(uint32_t value);
    // Uniform over 0 .. 2^32 - 1.
    uint32_t next();
    // Uniform over [0, 1).
    float nextFloat();

private:
    Random();
    std::mt19937 engine_;
};

}  // namespace stage
