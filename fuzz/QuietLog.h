#pragma once
// The fuzz targets run millions of inputs: the engine's log lines about each
// bad one would drown the fuzzer's own report.

#include <cstdlib>

#include "stage/base/Log.h"

inline void quietEngineLog() {
    stage::setLogThreshold(stage::LogPriority::Error);
    setenv("STAGE_LOG_LEVEL", "silent", 1);
}
