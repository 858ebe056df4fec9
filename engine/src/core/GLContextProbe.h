#pragma once
// Whether the host already has a GL context current on this thread.

namespace stage {

class GLContextProbe {
public:
    static bool hostContextCurrent();
};

}  // namespace stage
