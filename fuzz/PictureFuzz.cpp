// libFuzzer target: the picture decoder (PNG and TIFF, chosen by signature).
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "QuietLog.h"
#include "stage/render/Image.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    quietEngineLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    stage::Image image;
    if (image.initWithData(data, size, "fuzz picture")) {
        // A decoded picture is whole: every row is there.
        if (image.data().size() != static_cast<size_t>(image.width()) * image.height() * 4) std::abort();
    }
    return 0;
}
