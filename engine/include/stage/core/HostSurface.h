#pragma once
// The GL surface of a host-driven game. On a phone the host owns the surface
// and has its GL context current when it starts the game; in a JVM without a
// surface, or a headless desktop run, no context is current and the engine
// makes its own headless one. Either way the director gets a renderer for
// the surface's frame size.

#include "stage/base/Geometry.h"

namespace stage {

class Renderer;

class HostSurface {
public:
    // The host's surface is width × height pixels. Makes sure a GL context is
    // current (a headless one of that size when none is) and hands the
    // director a renderer for that frame and the given design size. Without
    // any GL (no driver) it logs and leaves the director without a renderer:
    // the game runs and draws nothing. A second call only updates the sizes.
    static void attach(int width, int height, const Size& designSize);
    // The host's GL context was recreated: every GL object is gone. Forgets
    // the cached GL state and rebuilds the default shaders and buffers. With
    // the engine's own headless context (no host surface), that context is
    // made again first, so its old objects are freed rather than forgotten.
    static void contextRecreated();
    // True when the context in use is the engine's own headless one.
    static bool isHeadless();
    // Null before attach or without GL.
    static Renderer* renderer();
    // Drops the renderer and any headless context (tests).
    static void detach();
};

}  // namespace stage
