#pragma once
// The GLES2 renderer. It knows nothing of the scene graph: while the node tree
// is visited, each drawable turns its corners into design points on the CPU
// and hands the renderer quads and triangles, which it batches (consecutive
// quads that share texture, program and blend function go in one draw call).
//
// Screen mapping ("no border"): the design area (320 × 480 by default) is
// scaled by one factor s = max(frameW / designW, frameH / designH), centred on
// the frame; what overflows on one axis is cut off equally at both ends.
//
// All drawing needs a current GL context (see GLContext); a Renderer is made
// after the context and dropped before it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "stage/base/Geometry.h"
#include "stage/base/Types.h"

namespace stage {

class Texture2D;
class Image;
class ShaderCache;

// One corner of a quad or triangle: position in the current target's points,
// texture coordinate, colour premultiplied by its alpha.
struct RenderVertex {
    float x, y;
    float u, v;
    uint8_t r, g, b, a;
};

// Sets a corner's colour for a node colour and opacity drawn with `blend`:
// premultiplied by the opacity when the blend's source factor is ONE or ZERO
// (our textures are premultiplied), straight otherwise.
void setVertexColor(RenderVertex& v, const Color3B& color, uint8_t opacity, const BlendFunc& blend);

// A corner with depth, for meshes shown in perspective (grid effects, flips,
// page turns). z is in points towards the viewer.
struct RenderVertex3D {
    float x, y, z;
    float u, v;
    uint8_t r, g, b, a;
};

class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The renderer in use (the last one made and not yet destroyed), or null.
    static Renderer* current();

    // Frame buffer size in pixels, and the design size the scenes see.
    void setFrameSize(int width, int height);
    void setDesignSize(float width, float height);
    int frameWidth() const;
    int frameHeight() const;
    Size designSize() const;
    // The design area's place on the frame, in pixels (may exceed the frame).
    Rect designViewport() const;
    // The factor s of the no-border policy.
    float designScale() const;

    // Starts a frame on the screen: binds the context's frame buffer, sets the
    // viewport and clears to the clear colour (opaque black by default). The
    // clear is left out when the frame's first draw writes every pixel.
    void beginFrame();
    // Sends what is batched; the caller swaps buffers afterwards.
    void endFrame();
    void setClearColor(const Color4F& c);
    // Frame buffer the screen draws into (0 for a window; a headless context may use its own).
    void setScreenFramebuffer(unsigned fbo);

    // --- used by the drawables' draw() ---
    // A textured quad: corners in order bottom-left, bottom-right, top-left, top-right.
    void drawQuad(Texture2D* texture, const RenderVertex quad[4], const BlendFunc& blend);
    // A textured quad whose texture is fully transparent outside the
    // quadrilateral `visible` (corners in the quad's order and points): the
    // pixels outside it are left out with the scissor, so every pixel drawn
    // keeps exactly the value the whole quad gives it. Only for blend
    // functions under which a transparent source leaves the target as it is.
    // `opaqueInside` (four corners, or null) bounds a part that samples only
    // opaque texels: with opaque corner colours and premultiplied blending,
    // an axis-aligned quad whose part covers at least kOpaqueSplitMinPixels
    // is drawn there with blending off (and blended around it, in scissored
    // draws of their own; below that size the extra draw calls cost more
    // than blending would).
    void drawTrimmedQuad(Texture2D* texture, const RenderVertex quad[4], const Point visible[4],
                         const BlendFunc& blend, const Point* opaqueInside = nullptr);
    static constexpr long long kOpaqueSplitMinPixels = 32768;
    // An untextured quad (solid colours per corner).
    void drawColorQuad(const RenderVertex quad[4], const BlendFunc& blend);
    // Indexed triangles (fans, strips made into lists, grid meshes). `texture` may be null.
    void drawTriangles(Texture2D* texture, const RenderVertex* vertices, int vertexCount, const uint16_t* indices,
                       int indexCount, const BlendFunc& blend);
    // Indexed triangles in perspective: the camera looks at the middle of the
    // current target from a distance at which the plane z = 0 fills it
    // exactly (60° vertical field of view), so flat meshes look as in 2D.
    void drawTriangles3D(Texture2D* texture, const RenderVertex3D* vertices, int vertexCount,
                         const uint16_t* indices, int indexCount, const BlendFunc& blend);
    // Size in points of the current target (the design size on the screen).
    Size targetSize() const;
    // Sends what is batched now (before switching targets or GL state
    // directly), and clears the frame if that has not been done yet.
    void flush();

    // --- off-screen targets (render textures, grid effects) ---
    // Makes `fbo` of width × height pixels the target; points map 1:1 to its
    // pixels with the origin at its bottom left. Targets nest.
    void pushTarget(unsigned fbo, int width, int height);
    void popTarget();
    bool drawingOffscreen() const;
    // An extra transform applied to everything drawn (e.g. a 3D projection
    // for grid effects is done differently; this is the 2D part). Nestable.
    void pushTransform(const AffineTransform& t);
    void popTransform();
    void setColorMask(bool r, bool g, bool b, bool a);

    // --- screenshots ---
    // Reads the screen's frame buffer into `out` (rows in the usual top-first
    // order, alpha forced opaque).
    bool readScreen(Image& out);
    // Reads the current target (screen or off-screen) without forcing alpha.
    bool readTarget(Image& out, int width, int height);
    bool saveScreenshot(const std::string& path);

    // --- statistics ---
    int drawCallsLastFrame() const;
    // False when the last frame's first draw wrote every pixel, so it was not cleared.
    bool clearedLastFrame() const;
    // Counted from the end of the last frame, so a frame's figures include
    // what was drawn into render targets between frames.
    int drawCalls() const;  // since the last endFrame
    int quadsLastFrame() const;
    // Pixels of the last frame drawn with blending on and off (screen and
    // off-screen targets together, cut to what the target shows and to the
    // scissor; the clear is not counted).
    double blendedPixelsLastFrame() const;
    double opaquePixelsLastFrame() const;
    // Draw calls of the last frame that went the GL's cheaper ways: without
    // the colour multiply (every quad white and opaque), and with nearest
    // sampling (every quad's texels lined up one to one on pixels).
    int plainDrawsLastFrame() const;
    int nearestDrawsLastFrame() const;

    // --- GL context recreated ---
    // The old context and everything in it is gone: forget the cached GL
    // state, rebuild the default shader programs and buffers, and let every
    // texture upload again on first use. Render targets come back empty.
    void reloadAfterContextLoss();
    // Bumped by every reloadAfterContextLoss; owners of GL objects (render
    // textures) compare it to know their objects are gone.
    static unsigned contextGeneration();
    // How many times the default programs were built (1 after start, +1 per reload).
    int shaderBuildCount() const;

    // Multiplies a point by the current extra transform.
    const AffineTransform& extraTransform() const;

private:
    enum class Batch { None, Textured, Colored };
    void createGLObjects();
    void applyTargetViewport();
    // Pixels of the current target, x0/y0 included, x1/y1 not.
    struct PixelBox {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        long long area() const { return x1 > x0 && y1 > y0 ? static_cast<long long>(x1 - x0) * (y1 - y0) : 0; }
    };
    // `source` is the texture drawn (null for the white one and for colour quads).
    void appendQuad(Batch kind, unsigned texture, const RenderVertex quad[4], const BlendFunc& blend, bool opaque,
                    const Texture2D* source, const Point* visible = nullptr, const Point* opaqueInside = nullptr);
    // Adds a quad (corners after the extra transform) that changes only `box`.
    // `onTexelCentres`: it samples a linearly filtered texture only at texel
    // centres, so the whole batch may be drawn with nearest sampling.
    void addToBatch(Batch kind, unsigned texture, const RenderVertex placed[4], const BlendFunc& blend, bool opaque,
                    const PixelBox& box, bool trimmed, bool keepOpaque, bool onTexelCentres);
    // Whether every pixel centre of this quad (corners after the extra
    // transform) falls on a texel centre of a `width` × `height` texture.
    bool samplesTexelCentres(const RenderVertex placed[4], int width, int height) const;
    // The target pixels holding every point of `corners` (after the extra transform when `transformed`).
    PixelBox pixelBox(const Point* corners, int count) const;
    void applyScissor(const PixelBox& box);
    // Clears the screen if this frame has not been cleared yet, unless the
    // batch about to be drawn writes every pixel of it.
    void clearIfPending(bool coveredByBatch);
    // Draws the open batch, if any.
    void flushBatch();
    bool batchCoversFrame() const;
    static PixelBox unite(const PixelBox& a, const PixelBox& b);
    unsigned whiteTexture();
    void countFill(double pixels, const BlendFunc& blend);

    // The targets, the GL objects, the open batch and the frame's figures.
    struct State;
    std::unique_ptr<State> s_;
};

}  // namespace stage
