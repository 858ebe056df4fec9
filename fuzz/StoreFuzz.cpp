// libFuzzer target: the user-defaults store reader. Each input is written as
// the store file of a private writable directory and read back; whatever it
// holds, reading gives values or defaults, and a flush after it writes a
// store that reads back the same.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "QuietLog.h"
#include "stage/platform/FileUtils.h"
#include "stage/platform/UserDefault.h"

namespace {
std::string gStorePath;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    quietEngineLog();
    // In memory where there is room for it, and without syncing each write
    // to the disk: the store's crash safety is not what is fuzzed here.
    char shm[] = "/dev/shm/clinic-store-fuzz-XXXXXX";
    char tmp[] = "/tmp/clinic-store-fuzz-XXXXXX";
    const char* dir = mkdtemp(shm);
    if (!dir) dir = mkdtemp(tmp);
    if (!dir) std::abort();
    stage::FileUtils::getInstance()->setWritablePath(dir);
    stage::FileUtils::getInstance()->setSyncForTesting([](int) { return 0; });
    gStorePath = stage::UserDefault::getInstance()->filePath();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FILE* f = std::fopen(gStorePath.c_str(), "wb");
    if (!f) std::abort();
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
    stage::UserDefault::resetInstance();
    stage::UserDefault* store = stage::UserDefault::getInstance();
    const std::string text = store->getStringForKey("text", "default");
    const float ratio = store->getFloatForKey("Scale_Ratio", 1.0f);
    const bool flag = store->getBoolForKey("Ad_Gravity_Bottom", true);
    if (!store->flush()) std::abort();
    stage::UserDefault::resetInstance();
    store = stage::UserDefault::getInstance();
    const float again = store->getFloatForKey("Scale_Ratio", 1.0f);
    if (store->getStringForKey("text", "default") != text || store->getBoolForKey("Ad_Gravity_Bottom", true) != flag ||
        !(again == ratio || (again != again && ratio != ratio)))
        std::abort();
    return 0;
}
