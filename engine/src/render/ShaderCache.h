#pragma once
// The default shader programs (GLSL ES 1.00). They are compiled when the
// renderer starts and compiled again by reload() after the GL context was
// recreated (the old program names died with the old context).

namespace stage {

class ShaderCache {
public:
    // Attribute locations, bound before linking so every program agrees.
    enum Attribute { kPosition = 0, kTexCoord = 1, kColor = 2 };

    struct Program {
        unsigned id = 0;
        int projection = -1;  // vec4: ndc = position * xy + zw (2D programs); mat4 for the 3D one
        int sampler = -1;
    };

    ShaderCache();
    // Compiles all programs; the old ones are forgotten, not deleted (after a
    // context loss they no longer exist).
    bool reload();
    void releaseAll();

    // Textured quads modulated by the vertex colour.
    const Program& textured() const { return textured_; }
    // Textured quads drawn as the texture holds them, for quads whose vertex
    // colour is white and opaque: the same pixels as textured() gives them.
    const Program& plainTextured() const { return plainTextured_; }
    // Solid vertex colour.
    const Program& colored() const { return colored_; }
    // Textured, 3D positions through a 4 × 4 matrix (grid effects with perspective).
    const Program& textured3D() const { return textured3D_; }

    // Compiles and links one program with the attribute locations above
    // (a_position, a_texCoord when `textured`, a_color), its u_projection and
    // u_texture found; false, with the compiler's log logged, on failure.
    // Leaves the program in use behind GLState's back: invalidate it after.
    static bool buildProgram(Program& p, const char* vs, const char* fs, const char* name, bool textured);

    // How many times the programs were built (tests check reload happened).
    int buildCount() const { return builds_; }

private:
    Program textured_, plainTextured_, colored_, textured3D_;
    int builds_ = 0;
};

}  // namespace stage
