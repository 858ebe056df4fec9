/*
 * Keeps a shadow copy of each piece of GL state with a flag saying whether that copy can be relied
 * on. A setter returns early when the flag is set and the value matches; otherwise it calls GL,
 * records the value and adds one to the counter. The copies hold only while state changes go
 * through this object.
 */
#include "render/GLState.h"

#include <GLES2/gl2.h>

namespace stage {

GLState& GLState::instance() {
    static GLState state;
    return state;
}

void GLState::bindTexture(unsigned name) {
    if (textureKnown_ && texture_ == name) return;
    // The cached name stands for texture unit 0, so that unit is selected before binding.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, name);
    texture_ = name;
    textureKnown_ = true;
    ++glCalls_;
}

void GLState::useProgram(unsigned program) {
    if (programKnown_ && program_ == program) return;
    glUseProgram(program);
    program_ = program;
    programKnown_ = true;
    ++glCalls_;
}

void GLState::blendFunc(uint32_t src, uint32_t dst) {
    if (blendKnown_ && blendSrc_ == src && blendDst_ == dst) return;
    // (ONE, ZERO) is a plain copy: switch blending off instead.
    if (src == GL_ONE && dst == GL_ZERO) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(src, dst);
    }
    // The pair is recorded even when blending was switched off, so the next different pair
    // switches it on again.
    blendSrc_ = src;
    blendDst_ = dst;
    blendKnown_ = true;
    ++glCalls_;
}

void GLState::colorMask(bool r, bool g, bool b, bool a) {
    // Packs the four flags into one number for comparing: red and alpha alone give 1 | 8 = 9.
    int m = (r ? 1 : 0) | (g ? 2 : 0) | (b ? 4 : 0) | (a ? 8 : 0);
    if (maskKnown_ && mask_ == m) return;
    glColorMask(r, g, b, a);
    mask_ = m;
    maskKnown_ = true;
    ++glCalls_;
}

void GLState::bindFramebuffer(unsigned fbo) {
    if (fboKnown_ && framebuffer_ == fbo) return;
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    framebuffer_ = fbo;
    fboKnown_ = true;
    ++glCalls_;
}

void GLState::forgetTexture(unsigned name) {
    if (texture_ == name) textureKnown_ = false;
}

void GLState::forgetProgram(unsigned program) {
    if (program_ == program) programKnown_ = false;
}

void GLState::invalidate() {
    textureKnown_ = programKnown_ = blendKnown_ = maskKnown_ = fboKnown_ = false;
    // boundFramebuffer() has no known flag to consult, so it reports 0 until the next bind.
    framebuffer_ = 0;
}

}  // namespace stage
