/*
 * Compiles and links the four default shader programs, and builds further ones from a caller's
 * sources through buildProgram(). Both routes end in build(), which ties attributes to the same
 * fixed slots in each program, so vertex arrays can be set up without asking a program for its
 * locations. A GL context must be current for building and for releaseAll().
 */
#include "render/ShaderCache.h"

#include <GLES2/gl2.h>

#include "stage/base/Log.h"

namespace stage {

namespace {

const char* kTag = "SHADER";

// u_projection holds a scale in xy and an offset in zw. With (0.01, 0.01, -1, -1), the point (100,
// 200) lands at (0, 1) in clip space.
const char* kTexturedVS =
    "attribute vec2 a_position;\n"
    "attribute vec2 a_texCoord;\n"
    "attribute vec4 a_color;\n"
    "uniform vec4 u_projection;\n"
    "varying vec2 v_texCoord;\n"
    "varying vec4 v_color;\n"
    "void main() {\n"
    "  gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);\n"
    "  v_texCoord = a_texCoord;\n"
    "  v_color = a_color;\n"
    "}\n";

// Also linked with kTextured3DVS, so the varyings of both vertex shaders must keep matching these.
const char* kTexturedFS =
    "precision mediump float;\n"
    "uniform sampler2D u_texture;\n"
    "varying vec2 v_texCoord;\n"
    "varying vec4 v_color;\n"
    "void main() {\n"
    "  gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;\n"
    "}\n";

// Textured quads whose vertex colour is white at full opacity: the texel as
// it is, which the modulated program would give too (a texel times 1.0),
// without interpolating and multiplying a colour at every pixel.
const char* kPlainTexturedVS =
    "attribute vec2 a_position;\n"
    "attribute vec2 a_texCoord;\n"
    "uniform vec4 u_projection;\n"
    "varying vec2 v_texCoord;\n"
    "void main() {\n"
    "  gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);\n"
    "  v_texCoord = a_texCoord;\n"
    "}\n";

const char* kPlainTexturedFS =
    "precision mediump float;\n"
    "uniform sampler2D u_texture;\n"
    "varying vec2 v_texCoord;\n"
    "void main() {\n"
    "  gl_FragColor = texture2D(u_texture, v_texCoord);\n"
    "}\n";

const char* kColoredVS =
    "attribute vec2 a_position;\n"
    "attribute vec4 a_color;\n"
    "uniform vec4 u_projection;\n"
    "varying vec4 v_color;\n"
    "void main() {\n"
    "  gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);\n"
    "  v_color = a_color;\n"
    "}\n";

const char* kColoredFS =
    "precision mediump float;\n"
    "varying vec4 v_color;\n"
    "void main() {\n"
    "  gl_FragColor = v_color;\n"
    "}\n";

// Here u_projection is a full matrix, not a scale and offset, so its location takes a matrix
// upload instead of a vec4.
const char* kTextured3DVS =
    "attribute vec3 a_position;\n"
    "attribute vec2 a_texCoord;\n"
    "attribute vec4 a_color;\n"
    "uniform mat4 u_projection;\n"
    "varying vec2 v_texCoord;\n"
    "varying vec4 v_color;\n"
    "void main() {\n"
    "  gl_Position = u_projection * vec4(a_position, 1.0);\n"
    "  v_texCoord = a_texCoord;\n"
    "  v_color = a_color;\n"
    "}\n";

// Returns 0 on failure, with the compiler's message logged; the caller owns a nonzero result.
GLuint compile(GLenum type, const char* src, const char* name) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {0};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        STAGE_LOGE(kTag, "shader %s does not compile: %s", name, log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// Resets p first, so a failed build leaves its id at 0. An id that p held before is overwritten,
// not deleted.
bool build(ShaderCache::Program& p, const char* vs, const char* fs, const char* name, bool textured) {
    p = ShaderCache::Program();
    GLuint v = compile(GL_VERTEX_SHADER, vs, name);
    GLuint f = compile(GL_FRAGMENT_SHADER, fs, name);
    // Both stages are compiled before this test, so one run logs the errors of both.
    if (!v || !f) {
        if (v) glDeleteShader(v);
        if (f) glDeleteShader(f);
        return false;
    }
    GLuint prog = glCreateProgram();
    glAttachShader(prog, v);
    glAttachShader(prog, f);
    // Slots take effect only at link time, so they are bound before it. Binding a name the shader
    // lacks is allowed, which is why a_color needs no condition.
    glBindAttribLocation(prog, ShaderCache::kPosition, "a_position");
    if (textured) glBindAttribLocation(prog, ShaderCache::kTexCoord, "a_texCoord");
    glBindAttribLocation(prog, ShaderCache::kColor, "a_color");
    glLinkProgram(prog);
    // The shaders stay alive while attached and go when the program is deleted, so both outcomes
    // of the link are covered here.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(prog, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {0};
        glGetProgramInfoLog(prog, sizeof log, nullptr, log);
        STAGE_LOGE(kTag, "program %s does not link: %s", name, log);
        glDeleteProgram(prog);
        return false;
    }
    p.id = prog;
    // Gives -1 for a program without this uniform; GL ignores uploads to location -1.
    p.projection = glGetUniformLocation(prog, "u_projection");
    p.sampler = textured ? glGetUniformLocation(prog, "u_texture") : -1;
    if (textured) {
        // glUniform1i acts on the program in use, and the program keeps the value, so texture unit
        // 0 is set just once. The program stays in use afterwards, unknown to GLState, so a caller
        // relying on that cache must invalidate it.
        glUseProgram(prog);
        glUniform1i(p.sampler, 0);
    }
    return true;
}

}  // namespace

ShaderCache::ShaderCache() = default;

bool ShaderCache::buildProgram(Program& p, const char* vs, const char* fs, const char* name, bool textured) {
    return build(p, vs, fs, name, textured);
}

bool ShaderCache::reload() {
    bool ok = build(textured_, kTexturedVS, kTexturedFS, "position-texture-color", true);
    // build() stands before && ok so that it runs even after an earlier failure; the other way
    // round, one bad program would leave the later ones unbuilt.
    ok = build(plainTextured_, kPlainTexturedVS, kPlainTexturedFS, "position-texture", true) && ok;
    ok = build(colored_, kColoredVS, kColoredFS, "position-color", false) && ok;
    ok = build(textured3D_, kTextured3DVS, kTexturedFS, "position3d-texture-color", true) && ok;
    // Counts attempts, failed ones included.
    ++builds_;
    if (ok) STAGE_LOGD(kTag, "default shader programs built");
    return ok;
}

void ShaderCache::releaseAll() {
    for (Program* p : {&textured_, &plainTextured_, &colored_, &textured3D_}) {
        // Clearing each entry after its delete makes a second call do nothing.
        if (p->id) glDeleteProgram(p->id);
        *p = Program();
    }
}

}  // namespace stage
