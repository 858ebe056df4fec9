// libFuzzer target: the particle file loader (XML and binary property lists)
// and the picture decoder of any texture embedded in one.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "QuietLog.h"
#include "stage/render/Image.h"
#include "stage/scene/ParticlePlistLoader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    quietEngineLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    stage::ParticleConfig config;
    if (stage::ParticlePlistLoader::loadData(data, size, "fuzz.plist", config) && !config.textureImage.empty()) {
        stage::Image image;
        image.initWithData(config.textureImage.data(), config.textureImage.size(), "fuzz.plist (embedded)");
    }
    return 0;
}
