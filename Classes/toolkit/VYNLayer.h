#pragma once
// A layer with the toolkit's operations. The plain form is an empty layer
// the size of the window that draws nothing of its own; the coloured forms
// fill the window (or a given size) with one colour. The factories return
// layers owned by the parent they were added to.

#include "VYNNodeOperations.h"
#include "stage/base/Geometry.h"
#include "stage/scene/LayerColor.h"

class VYNLayer : public VYNNodeOperations<stage::LayerColor> {
public:
    // An empty layer the size of the window, added to the parent.
    static VYNLayer* layerAdd(stage::Node* parent);
    // A colour layer filling the window; each value taken as 8 bits.
    static VYNLayer* layerAdd(stage::Node* parent, int r, int g, int b, int a);
    // The same with its content size set to width × height design points.
    static VYNLayer* layerAdd(stage::Node* parent, int r, int g, int b, int a, float width, float height);

    void applyContentSize(float width, float height) { setContentSize(stage::Size(width, height)); }
    // true hides the layer.
    void applyHidden(bool hidden) { setVisible(!hidden); }
    // The visibility itself: true when the layer is visible.
    bool checkHidden() const { return isVisible(); }
    bool checkTouchEnabled() const { return isTouchEnabled(); }
    // Converts a world-space point to this layer's own space in place and
    // returns it.
    stage::Point VYNconvertToNodeSpace(stage::Point& point) const;

    // A plain layer draws nothing of its own, whatever its colour or opacity
    // becomes later; only its children are drawn.
    void draw(stage::Renderer* renderer, const stage::AffineTransform& nodeToWorld) override;

private:
    static VYNLayer* attach(VYNLayer* layer, stage::Node* parent);

    bool plain_ = false;
};
