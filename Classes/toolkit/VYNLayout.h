#pragma once
// Layout units and the fits of pictures.
//
// Who calls it: every screen, room and toolkit piece that places something
// from a layout table, while it builds its nodes (and when it moves or parks
// them later). A VYNLayout is a small value: make one where it is needed.
//
// The screens are laid out in a 768 × 1024 layout space; the window every
// scene sees is W × H design points (320 × 480). Layout point (X, Y) is
// design point (X × W / 768, Y × H / 1024). The fits of a picture:
//   stretched     scale-x W / 768, scale-y H / 1024 (full-screen art, the
//                 patient's parts),
//   layout scale  the one uniform scale (W / 768 + H / 1024) / 2 of ordinary
//                 sprites and buttons,
//   unscaled      scale 1,
// each times a factor (1 unless a table says otherwise, e.g. a button drawn
// at 1.1 × the layout scale).
//
// Nodes not in use are parked far outside the window instead of being
// removed: at one of the parking positions below, in layout units.

#include "stage/base/Geometry.h"

namespace stage {
class Node;
}  // namespace stage

class VYNImage;

// A fit and its factor, e.g. VYNFit::stretched() or VYNFit::layoutScale(1.1f).
struct VYNFit {
    enum class Kind { Stretched, LayoutScale, Unscaled };
    Kind kind = Kind::Stretched;
    float factor = 1.0f;

    static constexpr VYNFit stretched(float factor = 1.0f) { return VYNFit{Kind::Stretched, factor}; }
    static constexpr VYNFit layoutScale(float factor = 1.0f) { return VYNFit{Kind::LayoutScale, factor}; }
    static constexpr VYNFit unscaled(float factor = 1.0f) { return VYNFit{Kind::Unscaled, factor}; }
};

// One row of a layout table: a picture at a layout point, with its fit and
// anchor. Tables of rows sit next to the code that places them, e.g.
//   const VYNPlacement kBackground{"main_bg.png", 384, 512, VYNFit::stretched()};
//   const VYNPlacement kHandL{"char%d_body_hend_L.png", 310, 557, VYNFit::stretched(), {0.92f, 0.9f}};
struct VYNPlacement {
    const char* picture = nullptr;
    float x = 0.0f, y = 0.0f;
    VYNFit fit = VYNFit::stretched();
    stage::Point anchor{0.5f, 0.5f};
};

class VYNLayout {
public:
    static constexpr float kWidth = 768.0f;
    static constexpr float kHeight = 1024.0f;

    // Parking positions, layout units: (kParked, kParked) is where parts wait
    // before they are placed; the farther ones keep a parked node apart from
    // the others.
    static constexpr float kParked = 10000.0f;
    static constexpr float kParkedFar = 100000.0f;
    static constexpr float kParkedFarthest = 1000000.0f;

    // From the director's window size.
    VYNLayout();
    explicit VYNLayout(const stage::Size& window);

    // Layout point (x, y) in design points.
    stage::Point point(float layoutX, float layoutY) const;
    float x(float layoutX) const;
    float y(float layoutY) const;
    // The other way: a design point in layout units.
    stage::Point layoutPoint(const stage::Point& design) const;

    const stage::Size& window() const { return window_; }
    // Frame pixels per design point (1 on a 320 × 480 frame, 2 on 640 × 960):
    // a copy of the window made at this many pixels a point is as sharp as
    // the screen that shows it.
    static float pixelsPerPoint();
    // Stretch factors W / 768 and H / 1024, and the layout scale.
    float sx() const { return sx_; }
    float sy() const { return sy_; }
    float scale() const { return scale_; }

    // The scale a fit gives along x and along y.
    float scaleX(const VYNFit& fit) const;
    float scaleY(const VYNFit& fit) const;
    void applyFit(stage::Node* node, const VYNFit& fit) const;

    // The row's picture (its name as it stands; format it first when it
    // holds a %d), added to `parent` at z-order 0 at the row's point, with
    // its fit and anchor.
    VYNImage* place(stage::Node* parent, const VYNPlacement& row) const;
    // Moves a node to layout point (x, y).
    void move(stage::Node* node, float layoutX, float layoutY) const;
    // Moves a node to layout point (x, y) far outside the window.
    void park(stage::Node* node, float layoutX = kParked, float layoutY = kParked) const;

private:
    stage::Size window_;
    float sx_;
    float sy_;
    float scale_;
};
