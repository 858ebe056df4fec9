#pragma once
// Cache of the GL state the renderer changes most: the bound texture, the
// program in use, the blend function and the colour-write mask. Calls that
// would not change anything are skipped. invalidate() forgets everything
// (after the GL context was recreated, or after foreign GL code ran) so the
// next call of each kind goes to GL.

#include <cstdint>

namespace stage {

class GLState {
public:
    static GLState& instance();

    void bindTexture(unsigned name);
    void useProgram(unsigned program);
    void blendFunc(uint32_t src, uint32_t dst);
    void colorMask(bool r, bool g, bool b, bool a);
    void bindFramebuffer(unsigned fbo);
    unsigned boundFramebuffer() const { return framebuffer_; }

    // A deleted texture or program must not stay "bound" in the cache, or a
    // new object reusing its name would not be bound.
    void forgetTexture(unsigned name);
    void forgetProgram(unsigned program);

    void invalidate();

    // Number of calls that reached GL since the last reset (for tests).
    int glCalls() const { return glCalls_; }
    void resetCounters() { glCalls_ = 0; }

private:
    GLState() = default;
    unsigned texture_ = 0;
    unsigned program_ = 0;
    uint32_t blendSrc_ = 0, blendDst_ = 0;
    int mask_ = 0xf;
    unsigned framebuffer_ = 0;
    bool textureKnown_ = false, programKnown_ = false, blendKnown_ = false, maskKnown_ = false, fboKnown_ = false;
    int glCalls_ = 0;
};

}  // namespace stage
