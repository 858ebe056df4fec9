/*
 * Turns the old scene over like a page, with the new one drawn underneath. The old scene is
 * captured as a texture and laid on a grid whose vertices are bent round a cylinder where they lie
 * past a moving fold line. Cells are then split into flat and curled ones, which share one vertex
 * array and are drawn in that order.
 */
#include "stage/scene/TransitionPageTurn.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "stage/render/Renderer.h"

namespace stage {

TransitionPageTurn* TransitionPageTurn::create(float duration, Scene* scene) {
    auto* t = new TransitionPageTurn();
    if (!t->initWithDuration(duration, scene)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

void TransitionPageTurn::drawTransition(Renderer* renderer, float t) {
    Size win = windowSize();
    drawSceneDirect(renderer, In, AffineTransform::identity());
    Texture2D* tex = capture(renderer, Out);
    // Without a captured picture the new scene is shown alone.
    if (!tex) return;
    const int cols = 24, rows = 32;
    const float R = win.width * 0.12f;  // curl radius, points
    const float pi = 3.14159265f;
    // The fold line leans a little; its normal points to the right, down.
    const float nx = 0.94f, ny = -0.342f;
    // It sweeps from past the right edge to past the left one.
    float reach = win.width + win.height * 0.4f + pi * R;
    // On a 480 by 320 window this starts at 480 + 64 = 544, where the whole page is still flat.
    float foldX = win.width + win.height * 0.2f - reach * t;
    std::vector<RenderVertex3D> v;
    v.reserve((cols + 1) * (rows + 1));
    std::vector<float> lifted((cols + 1) * (rows + 1));
    const AffineTransform& extra = renderer->extraTransform();
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= cols; ++c) {
            float x = win.width * c / cols, y = win.height * r / rows;
            float d = (x - foldX) * nx + (y - 0) * ny;  // distance past the fold line
            float along = d, z = 0.f;
            uint8_t shade = 255;
            if (d > 0) {
                // The page follows half a circle, d being the arc length: at d = pi * R / 2 it
                // stands at along = R, z = R, and at d = pi * R it is back at along = 0, z = 2R.
                // The straight part beyond continues from there without a gap.
                if (d < pi * R) {
                    along = R * std::sin(d / R);
                    z = R * (1 - std::cos(d / R));
                } else {
                    along = -(d - pi * R);
                    z = 2 * R;
                }
                if (d > pi * R * 0.5f) shade = 190;  // the back of the page
            }
            // Points move only along the fold's normal; the texture coordinates below still come
            // from the flat position.
            float px = x + nx * (along - d), py = y + ny * (along - d);
            Point p = extra.apply(Point(px, py));
            // v.size() is the index of the vertex about to be added, so this must come before
            // push_back().
            lifted[v.size()] = d;
            v.push_back(RenderVertex3D{p.x, p.y, z, x / win.width, y / win.height, shade, shade, shade, 255});
        }
    // Flat part first, then the curl over it from its foot to its far side,
    // so the page's back lies on top (there is no depth buffer).
    std::vector<uint16_t> flat, curl;
    std::vector<std::pair<float, int>> curled;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            // Corners of a cell, with 25 vertices to a row: r = 1, c = 2 gives 27, 28, 52 and 53.
            // The grid has 25 * 33 = 825 vertices, so indices fit in 16 bits.
            int a = r * (cols + 1) + c, b = a + 1, cc = a + cols + 1, dd = cc + 1;
            float dmax = std::max(std::max(lifted[a], lifted[b]), std::max(lifted[cc], lifted[dd]));
            // One corner past the fold is enough to count the cell as curled.
            if (dmax > 0) {
                // The sum orders cells just as their mean distance would; equal sums fall back on
                // the cell index.
                curled.emplace_back(lifted[a] + lifted[b] + lifted[cc] + lifted[dd], a);
            } else {
                flat.insert(flat.end(), {static_cast<uint16_t>(a), static_cast<uint16_t>(b), static_cast<uint16_t>(cc),
                                         static_cast<uint16_t>(cc), static_cast<uint16_t>(b), static_cast<uint16_t>(dd)});
            }
        }
    std::sort(curled.begin(), curled.end());
    for (const auto& q : curled) {
        int a = q.second, b = a + 1, cc = a + cols + 1, dd = cc + 1;
        curl.insert(curl.end(), {static_cast<uint16_t>(a), static_cast<uint16_t>(b), static_cast<uint16_t>(cc),
                                 static_cast<uint16_t>(cc), static_cast<uint16_t>(b), static_cast<uint16_t>(dd)});
    }
    if (!flat.empty())
        renderer->drawTriangles3D(tex, v.data(), static_cast<int>(v.size()), flat.data(),
                                  static_cast<int>(flat.size()), BlendFunc::ALPHA_PREMULTIPLIED);
    if (!curl.empty())
        renderer->drawTriangles3D(tex, v.data(), static_cast<int>(v.size()), curl.data(),
                                  static_cast<int>(curl.size()), BlendFunc::ALPHA_PREMULTIPLIED);
}

}  // namespace stage
