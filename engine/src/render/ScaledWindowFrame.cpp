/*
 * Shows an off-screen picture stretched over the whole window. create() makes the texture, the
 * framebuffer that renders into it and the program that samples it; present() then draws that
 * texture onto framebuffer 0. Texture, framebuffer and program bindings go through GLState so its
 * record matches GL. A name of 0 means nothing is held, so present() and release() are harmless
 * before create() or after forget().
 */
#include "render/ScaledWindowFrame.h"

#include <GLES2/gl2.h>

#include "render/GLState.h"
#include "render/ShaderCache.h"
#include "stage/base/Log.h"

namespace stage {

namespace {

const char* kTag = "GLCONTEXT";

const char* const kVS =
    "attribute vec2 a_position;\n"
    "attribute vec2 a_texCoord;\n"
    "varying vec2 v_texCoord;\n"
    "void main() {\n"
    "  gl_Position = vec4(a_position, 0.0, 1.0);\n"
    "  v_texCoord = a_texCoord;\n"
    "}\n";
const char* const kFS =
    "precision mediump float;\n"
    "varying vec2 v_texCoord;\n"
    "uniform sampler2D u_texture;\n"
    "void main() {\n"
    "  gl_FragColor = vec4(texture2D(u_texture, v_texCoord).rgb, 1.0);\n"
    "}\n";

}  // namespace

ScaledWindowFrame::~ScaledWindowFrame() { release(); }

bool ScaledWindowFrame::create() {
    release();
    GLState& gl = GLState::instance();
    glGenTextures(1, &texture_);
    gl.bindTexture(texture_);
    // The default minifying filter reads mipmaps; none are made here, so without this the texture
    // would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Core GLES2 samples sizes that are not powers of two, such as 720x1280, only with clamped
    // edges and no mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &fbo_);
    gl.bindFramebuffer(fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    // Must come before framebuffer 0 is bound again, as the check judges whichever framebuffer is
    // bound.
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    gl.bindFramebuffer(0);
    ShaderCache::Program p;
    const bool built = ShaderCache::buildProgram(p, kVS, kFS, "scaled-window", true);
    gl.invalidate();  // the program was put in use behind the cache
    program_ = p.id;
    if (status != GL_FRAMEBUFFER_COMPLETE || !built) {
        STAGE_LOGE(kTag, "cannot make the %dx%d frame of the scaled window (status 0x%x)", width_, height_, status);
        release();
        return false;
    }
    return true;
}

void ScaledWindowFrame::present(int drawableWidth, int drawableHeight) {
    if (!fbo_) return;
    GLState& gl = GLState::instance();
    gl.bindFramebuffer(0);
    gl.useProgram(program_);
    gl.bindTexture(texture_);
    gl.blendFunc(GL_ONE, GL_ZERO);  // a plain copy: blending off
    gl.colorMask(true, true, true, true);
    glViewport(0, 0, drawableWidth, drawableHeight);
    // Client-side corners; the renderer binds its own buffers and sets every
    // attribute it uses again before each draw.
    static const float corners[] = {-1.f, -1.f, 0.f, 0.f, 1.f, -1.f, 1.f, 0.f,
                                    -1.f, 1.f,  0.f, 1.f, 1.f, 1.f,  1.f, 1.f};
    // With a buffer bound, the pointers below would be read as offsets into it. Each corner is x,
    // y, u, v: a stride of 16 bytes, with u two floats in.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glDisableVertexAttribArray(ShaderCache::kColor);
    glEnableVertexAttribArray(ShaderCache::kPosition);
    glVertexAttribPointer(ShaderCache::kPosition, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), corners);
    glEnableVertexAttribArray(ShaderCache::kTexCoord);
    glVertexAttribPointer(ShaderCache::kTexCoord, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), corners + 2);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void ScaledWindowFrame::forget() { fbo_ = texture_ = program_ = 0; }

void ScaledWindowFrame::release() {
    GLState& gl = GLState::instance();
    if (fbo_) {
        // GL falls back to framebuffer 0 when the bound one is deleted; binding 0 through GLState
        // first keeps its record in step.
        if (gl.boundFramebuffer() == fbo_) gl.bindFramebuffer(0);
        glDeleteFramebuffers(1, &fbo_);
    }
    if (texture_) {
        gl.forgetTexture(texture_);
        glDeleteTextures(1, &texture_);
    }
    if (program_) {
        gl.forgetProgram(program_);
        glDeleteProgram(program_);
    }
    forget();
}

}  // namespace stage
