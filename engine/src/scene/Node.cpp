/*
 * Implements the scene tree: ownership and order of children, transforms, life cycle, drawing, and
 * access to actions and timers. A parent holds one reference to each child, and the child points
 * back without owning. The child list is sorted lazily, when a change has marked it dirty and
 * someone needs the order. running_ links the parts: it decides whether an added child enters at
 * once and whether new timers and actions start paused until onEnter resumes them.
 */
#include "stage/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "stage/action/Action.h"
#include "stage/action/GridBase.h"
#include "stage/base/Check.h"
#include "stage/core/ActionManager.h"
#include "stage/core/Director.h"
#include "stage/core/Scheduler.h"
#include "stage/render/Renderer.h"

namespace stage {
namespace {
// Order of arrival breaks z-order ties: the child added (or reordered) later
// is drawn later.
unsigned gNextOrderOfArrival = 1;

bool drawsBefore(const Node* a, const Node* b) {
    if (a->getZOrder() != b->getZOrder()) return a->getZOrder() < b->getZOrder();
    return a->getOrderOfArrival() < b->getOrderOfArrival();
}
}  // namespace

// The creating reference goes to the autorelease pool, so the caller must retain the node or add
// it to a parent to keep it.
Node* Node::create() {
    Node* node = new Node();
    node->init();
    node->autorelease();
    return node;
}

Node::Node() = default;

Node::~Node() {
    // A node freed without cleanup must not leave timers pointing at it.
    getScheduler()->unscheduleAllForTarget(this);
    getActionManager()->resumeTarget(this);
    // Children outlive nothing: detach them without running exit callbacks
    // (a node being destroyed is no longer in the running scene).
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
    children_.clear();
    safeRelease(userObject_);
    safeRelease(grid_);
}

// --- Hierarchy -------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->zOrder_ : 0, child ? child->tag_ : INVALID_TAG); }

void Node::addChild(Node* child, int zOrder) { addChild(child, zOrder, child ? child->tag_ : INVALID_TAG); }

void Node::addChild(Node* child, int zOrder, int tag) {
    STAGE_CHECK(child != nullptr, "Argument must be non-nil");
    if (!child) return;
    STAGE_CHECK(child->parent_ == nullptr, "child already added. It can't be added again");
    // A node has one parent at most; it must be removed from the old one before being added
    // elsewhere.
    if (child->parent_) return;
    STAGE_CHECK(child != this, "a node cannot be its own child");
    if (child == this) return;
    // The child is linked completely before its enter callbacks run, since those may look at the
    // parent, tag or siblings.
    insertChild(child, zOrder);
    child->tag_ = tag;
    child->parent_ = this;
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int zOrder) {
    child->retain();
    child->zOrder_ = zOrder;
    child->orderOfArrival_ = gNextOrderOfArrival++;
    // Comparing with the last child is enough, as a new child belongs at the end or somewhere
    // before it. Adding z 0 after z 0 keeps the list clean because the arrival number is higher;
    // adding z -1 marks it dirty.
    if (!children_.empty() && !drawsBefore(children_.back(), child)) childrenDirty_ = true;
    children_.push_back(child);
}

Node* Node::getChildByTag(int tag) const {
    // Sorting first makes the result predictable when several children share a tag: the one drawn
    // first is returned.
    const_cast<Node*>(this)->sortAllChildren();
    for (Node* child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

// Returns the live list in drawing order. Callers that run callbacks while looping must copy it,
// because adding, removing or sorting children changes it under them.
const std::vector<Node*>& Node::getChildren() const {
    const_cast<Node*>(this)->sortAllChildren();
    return children_;
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    if (std::find(children_.begin(), children_.end(), child) == children_.end()) return;
    detachChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    // Keep the child alive through its exit callbacks.
    child->retain();
    // Exit callbacks run while the child is still linked, so they can reach the parent and
    // siblings.
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
    // Searched only now, because the callbacks may already have removed the child. In that case
    // the list's reference is gone and must not be released twice.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) {
        children_.erase(it);
        child->release();
    }
    // Balances the retain at the top and may destroy the child.
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    Node* child = getChildByTag(tag);
    if (child) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // Works on a retained copy, since exit callbacks can change children_ or drop other children.
    std::vector<Node*> old = children_;
    for (Node* child : old) child->retain();
    for (Node* child : old) {
        // Skips children that a callback has already removed or moved to another parent.
        if (child->parent_ == this) detachChild(child, cleanup);
        child->release();
    }
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int zOrder) {
    STAGE_CHECK(child != nullptr, "Child must be non-nil");
    if (!child || child->parent_ != this) return;
    child->zOrder_ = zOrder;
    // A fresh arrival number moves the child behind its equals in the list, even when its z-order
    // stays the same.
    child->orderOfArrival_ = gNextOrderOfArrival++;
    childrenDirty_ = true;
}

void Node::sortAllChildren() {
    if (!childrenDirty_) return;
    std::stable_sort(children_.begin(), children_.end(), drawsBefore);
    childrenDirty_ = false;
}

// --- Properties ----------------------------------------------------------

void Node::setPosition(const Point& position) { position_ = position; }

void Node::setAnchorPoint(const Point& anchor) { anchorPoint_ = anchor; }

Point Node::getAnchorPointInPoints() const {
    return Point(anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height);
}

void Node::ignoreAnchorPointForPosition(bool ignore) { ignoreAnchorPointForPosition_ = ignore; }

void Node::setScale(float scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void Node::setScale(float sx, float sy) {
    setScaleX(sx);
    setScaleY(sy);
}

void Node::setScaleX(float sx) { scaleX_ = sx; }

void Node::setScaleY(float sy) { scaleY_ = sy; }

void Node::setRotation(float degrees) { rotation_ = degrees; }

void Node::setContentSize(const Size& size) { contentSize_ = size; }

void Node::setUserObject(Ref* object) { assignRetained(userObject_, object); }

void Node::setGrid(Ref* grid) { assignRetained(grid_, grid); }

// --- Geometry ------------------------------------------------------------

AffineTransform Node::nodeToParentTransform() const {
    // A point p of the node's space lands at
    //   place + R(S(p - anchor))
    // where `place` is where the anchor sits in the parent: the position, or
    // position + anchor when the anchor is ignored for positioning. R turns
    // clockwise on screen for positive angles (y up).
    Point anchor = getAnchorPointInPoints();
    Point place = position_;
    if (ignoreAnchorPointForPosition_) place += anchor;
    // The sign flip makes positive degrees turn clockwise. At 90 degrees c is 0 and s is -1, so a
    // point 10 right of the anchor lands 10 below it.
    float radians = -degreesToRadians(rotation_);
    float c = 1.f, s = 0.f;
    if (rotation_ != 0.f) {
        c = std::cos(radians);
        s = std::sin(radians);
    }
    float a = c * scaleX_, b = s * scaleX_;
    float cc = -s * scaleY_, d = c * scaleY_;
    // Chosen so that the anchor maps exactly onto place. With scale 2, anchor (50, 50) and place
    // (100, 100), tx and ty are 0, and a 100 x 100 node covers 0 to 200 on both axes.
    float tx = place.x - (a * anchor.x + cc * anchor.y);
    float ty = place.y - (b * anchor.x + d * anchor.y);
    return AffineTransform::make(a, b, cc, d, tx, ty);
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // Goes upward from this node, applying its own transform first and the root's last. The cost
    // grows with depth, so visit passes the parent's result down instead.
    for (const Node* p = parent_; p; p = p->parent_) t = AffineTransform::concat(t, p->nodeToParentTransform());
    return t;
}

Point Node::convertToNodeSpace(const Point& worldPoint) const { return worldToNodeTransform().apply(worldPoint); }

Point Node::convertToWorldSpace(const Point& nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }

// The AR variants measure from the anchor instead of the lower-left corner. For a 100 x 50 node
// anchored at its middle, the local point (60, 30) becomes (10, 5).
Point Node::convertToNodeSpaceAR(const Point& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Point Node::convertToWorldSpaceAR(const Point& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

// Expressed in the parent's space and based on this node's content size alone; children reaching
// outside it are not counted.
Rect Node::boundingBox() const {
    return nodeToParentTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// --- Life cycle ----------------------------------------------------------

void Node::onEnter() {
    // Set before the children enter, so a child added by one of their callbacks is entered by
    // addChild.
    running_ = true;
    // Copy: a child's onEnter may add or remove siblings.
    std::vector<Node*> kids = getChildren();
    for (Node* child : kids) child->retain();
    for (Node* child : kids) {
        // A callback may have removed this child, or removed and added it again, in which case it
        // has already entered.
        if (child->parent_ == this && !child->running_) child->onEnter();
        child->release();
    }
    // Timers and actions of this node resume only after its children have entered.
    resumeSchedulerAndActions();
}

void Node::onEnterTransitionDidFinish() {
    std::vector<Node*> kids = getChildren();
    for (Node* child : kids) child->retain();
    for (Node* child : kids) {
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
        child->release();
    }
}

void Node::onExitTransitionDidStart() {
    std::vector<Node*> kids = getChildren();
    for (Node* child : kids) child->retain();
    for (Node* child : kids) {
        if (child->parent_ == this) child->onExitTransitionDidStart();
        child->release();
    }
}

void Node::onExit() {
    // Pauses rather than removes, so a node that enters again carries on where it stopped. Removal
    // is the job of cleanup.
    pauseSchedulerAndActions();
    running_ = false;
    std::vector<Node*> kids = getChildren();
    for (Node* child : kids) child->retain();
    for (Node* child : kids) {
        // A child that a callback has already taken out has had its exit and must not get a second
        // one.
        if (child->parent_ == this && child->running_) child->onExit();
        child->release();
    }
}

// Stops actions and timers for the whole subtree. A node removed without it keeps them paused,
// ready for being added again.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    std::vector<Node*> kids = children_;
    for (Node* child : kids) child->retain();
    for (Node* child : kids) {
        child->cleanup();
        child->release();
    }
}

// --- Drawing -------------------------------------------------------------

void Node::visit(Renderer* renderer, const AffineTransform& parentToWorld) {
    if (!visible_) return;
    // A node not meant for the screen is drawn only while the renderer has an off-screen target.
    if (!drawnOnScreen_ && renderer && !renderer->drawingOffscreen()) return;
    // A running grid effect draws the node into a picture and shows that
    // through its moved mesh; while capturing, the node draws as usual.
    if (auto* grid = dynamic_cast<GridBase*>(grid_)) {
        if (grid->isActive() && !grid->isCapturing()) {
            grid->visitNode(this, renderer, parentToWorld);
            return;
        }
    }
    AffineTransform toWorld = AffineTransform::concat(nodeToParentTransform(), parentToWorld);
    sortAllChildren();
    size_t i = 0;
    // Children with negative z-order go behind this node's own drawing, the rest in front. With
    // z-orders -1, 0 and 2 the order is -1, the node itself, 0, 2. Both loops share i and depend
    // on the sort above.
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) children_[i]->visit(renderer, toWorld);
    draw(renderer, toWorld);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, toWorld);
}

// --- Actions -------------------------------------------------------------

Scheduler* Node::getScheduler() const { return Director::getInstance()->getScheduler(); }

ActionManager* Node::getActionManager() const { return Director::getInstance()->getActionManager(); }

Action* Node::runAction(Action* action) {
    STAGE_CHECK(action != nullptr, "Argument must be non-nil");
    if (!action) return nullptr;
    // The last argument starts the action paused when the node is not running; onEnter resumes it.
    getActionManager()->addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() { getActionManager()->removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { getActionManager()->removeAction(action); }

void Node::stopActionByTag(int tag) {
    STAGE_CHECK(tag != Action::INVALID_TAG, "Invalid tag");
    getActionManager()->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const { return getActionManager()->getActionByTag(tag, this); }

unsigned Node::numberOfRunningActions() const { return getActionManager()->numberOfRunningActionsInTarget(this); }

// --- Scheduled callbacks -----------------------------------------------

void Node::schedule(ScheduleSelector selector) { schedule(selector, 0.f, REPEAT_FOREVER, 0.f); }

void Node::schedule(ScheduleSelector selector, float interval) { schedule(selector, interval, REPEAT_FOREVER, 0.f); }

void Node::schedule(ScheduleSelector selector, float interval, unsigned repeat, float delay) {
    STAGE_CHECK(selector != nullptr, "Argument must be non-nil");
    STAGE_CHECK(interval >= 0, "Argument must be positive");
    if (!selector) return;
    // Like actions, timers of a node outside the running scene wait for onEnter. A negative
    // interval is treated as 0.
    getScheduler()->scheduleSelector(selector, this, interval < 0 ? 0.f : interval, repeat, delay, !running_);
}

void Node::scheduleOnce(ScheduleSelector selector, float delay) { schedule(selector, 0.f, 0, delay); }

void Node::unschedule(ScheduleSelector selector) {
    if (selector) getScheduler()->unscheduleSelector(selector, this);
}

void Node::unscheduleAllSelectors() { getScheduler()->unscheduleAllForTarget(this); }

bool Node::isScheduled(ScheduleSelector selector) const { return getScheduler()->isScheduled(selector, this); }

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void Node::scheduleUpdateWithPriority(int priority) {
    // The lambda keeps a plain pointer to this node, so the entry must be unscheduled before the
    // node is freed; the destructor does that at the latest.
    getScheduler()->scheduleUpdate(this, priority, !running_, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() { getScheduler()->unscheduleUpdate(this); }

void Node::pauseSchedulerAndActions() {
    getScheduler()->pauseTarget(this);
    getActionManager()->pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    getScheduler()->resumeTarget(this);
    getActionManager()->resumeTarget(this);
}

}  // namespace stage
