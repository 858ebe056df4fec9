#pragma once
// The scene-graph node. A node has a position in its parent's space, an
// anchor point (fractions of its content size) about which it scales and
// turns, a scale per axis, a rotation in degrees (positive turns clockwise
// on screen), a content size, a tag, a z-order and a visible flag. Children
// are kept sorted by z-order, then by order of arrival. A node is "running"
// between onEnter and onExit, i.e. while it is part of the running scene.
//
// Nodes also carry an opacity (0..255) and a colour; drawables use them when
// drawing and containers such as menus pass them on to their children.
//
// Drawing: `visit` skips invisible nodes (and, on screen, nodes not drawn
// on screen), visits children with z < 0, draws the node itself, then visits
// the other children. `draw` is empty here; drawables override it and call
// the renderer.

#include <cstdint>
#include <string>
#include <vector>

#include "stage/base/Callbacks.h"
#include "stage/base/Geometry.h"
#include "stage/base/Ref.h"
#include "stage/base/Types.h"

namespace stage {

class Action;
class ActionManager;
class Renderer;
class Scheduler;

class Node : public Ref {
public:
    // Tag of a node that was never given one.
    static constexpr int INVALID_TAG = -1;
    // Repeat count meaning "forever" for `schedule`.
    static constexpr unsigned REPEAT_FOREVER = 0xfffffffeu;

    // Autoreleased.
    static Node* create();

    Node();
    ~Node() override;
    virtual bool init() { return true; }

    // --- Hierarchy -------------------------------------------------------
    // Adding a null child, or a child that already has a parent, reports a
    // failed check and does nothing.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    // First child with the tag, in drawing order; null when none.
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& getChildren() const;
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }

    // `cleanup` stops the removed nodes' actions and scheduled callbacks.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildrenWithCleanup(bool cleanup = true);
    void removeFromParentAndCleanup(bool cleanup = true);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void reorderChild(Node* child, int zOrder);
    // Sorts the children if an add or reorder left them unsorted.
    void sortAllChildren();

    // --- Properties ------------------------------------------------------
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int getZOrder() const { return zOrder_; }
    // Only sets the value; use the parent's reorderChild to re-sort.
    void setZOrder(int z) { zOrder_ = z; }
    unsigned getOrderOfArrival() const { return orderOfArrival_; }

    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    // A visible node that is not drawn on screen still takes part in
    // everything else (touches, actions, bounding boxes) and is still drawn
    // into off-screen targets such as render textures: for nodes that an
    // opaque picture covers on screen while a copy of them is shown.
    void setDrawnOnScreen(bool drawn) { drawnOnScreen_ = drawn; }
    bool isDrawnOnScreen() const { return drawnOnScreen_; }

    virtual void setPosition(const Point& position);
    void setPosition(float x, float y) { setPosition(Point(x, y)); }
    const Point& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Point(x, position_.y)); }
    void setPositionY(float y) { setPosition(Point(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    // Fractions of the content size; (0.5, 0.5) for sprites and scenes.
    virtual void setAnchorPoint(const Point& anchor);
    const Point& getAnchorPoint() const { return anchorPoint_; }
    // The anchor point in points (anchor × content size).
    Point getAnchorPointInPoints() const;
    // When ignored, the position names the node's bottom-left corner (before
    // scaling and rotation) instead of the anchor's place; scaling and
    // rotation still pivot about the anchor point.
    virtual void ignoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }

    virtual void setScale(float scale);
    void setScale(float sx, float sy);
    // The x scale; meaningful as "the" scale when both axes agree.
    float getScale() const { return scaleX_; }
    virtual void setScaleX(float sx);
    virtual void setScaleY(float sy);
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }

    // 0..255. Containers override to pass the value to their children.
    virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    virtual uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(const Color3B& color) { color_ = color; }
    virtual const Color3B& getColor() const { return color_; }

    void* getUserData() const { return userData_; }
    void setUserData(void* data) { userData_ = data; }
    Ref* getUserObject() const { return userObject_; }
    void setUserObject(Ref* object);  // retained

    // A grid effect's state while one runs on this node (owned by the grid
    // effect actions; retained here).
    Ref* getGrid() const { return grid_; }
    void setGrid(Ref* grid);

    // --- Geometry ----------------------------------------------------------
    // Maps the node's own space to its parent's.
    AffineTransform nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const { return nodeToParentTransform().inverted(); }
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }
    Point convertToNodeSpace(const Point& worldPoint) const;
    Point convertToWorldSpace(const Point& nodePoint) const;
    // Like the above, with the origin at the anchor point.
    Point convertToNodeSpaceAR(const Point& worldPoint) const;
    Point convertToWorldSpaceAR(const Point& nodePoint) const;
    // The content rectangle in the parent's space, through anchor, scale and
    // rotation (the axis-aligned box of the four corners).
    Rect boundingBox() const;

    // --- Life cycle ----------------------------------------------------------
    // Called when the node joins the running scene (children after the node).
    virtual void onEnter();
    // Called after a scene transition that brought the node in has finished.
    virtual void onEnterTransitionDidFinish();
    // Called when a transition that takes the node out starts.
    virtual void onExitTransitionDidStart();
    // Called when the node leaves the running scene (children first).
    virtual void onExit();
    bool isRunning() const { return running_; }
    // Stops this node's actions and scheduled callbacks, then its children's.
    virtual void cleanup();

    // --- Drawing ---------------------------------------------------------
    virtual void visit(Renderer* renderer, const AffineTransform& parentToWorld);
    virtual void draw(Renderer* /*renderer*/, const AffineTransform& /*nodeToWorld*/) {}

    // --- Actions -----------------------------------------------------------
    // Runs the action on this node and returns it.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    // Actions running (or queued) on this node.
    unsigned numberOfRunningActions() const;

    // --- Scheduled callbacks ----------------------------------------------
    // Every frame (interval 0) or every `interval` seconds; `repeat` extra
    // calls after the first (REPEAT_FOREVER for no end), the first after
    // `delay`. Scheduling an already scheduled selector only changes its
    // interval.
    void schedule(ScheduleSelector selector);
    void schedule(ScheduleSelector selector, float interval);
    void schedule(ScheduleSelector selector, float interval, unsigned repeat, float delay);
    void scheduleOnce(ScheduleSelector selector, float delay);
    void unschedule(ScheduleSelector selector);
    void unscheduleAllSelectors();
    bool isScheduled(ScheduleSelector selector) const;
    // Per-frame call of `update`.
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}
    // Freeze / resume this node's callbacks and actions.
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    Scheduler* getScheduler() const;
    ActionManager* getActionManager() const;

protected:
    void insertChild(Node* child, int zOrder);
    void detachChild(Node* child, bool cleanup);

    std::vector<Node*> children_;
    Node* parent_ = nullptr;
    int tag_ = INVALID_TAG;
    int zOrder_ = 0;
    unsigned orderOfArrival_ = 0;
    bool visible_ = true;
    bool drawnOnScreen_ = true;
    bool running_ = false;
    bool childrenDirty_ = false;
    bool ignoreAnchorPointForPosition_ = false;
    Point position_;
    Point anchorPoint_;
    float scaleX_ = 1.f;
    float scaleY_ = 1.f;
    float rotation_ = 0.f;
    Size contentSize_;
    uint8_t opacity_ = 255;
    Color3B color_;
    void* userData_ = nullptr;
    Ref* userObject_ = nullptr;
    Ref* grid_ = nullptr;
};

}  // namespace stage
