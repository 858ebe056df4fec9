// Node tree: child order, geometry through anchor/scale/rotation, life cycle.
#include <gtest/gtest.h>

#include "stage/action/ActionInterval.h"
#include "stage/base/AutoreleasePool.h"
#include "stage/scene/Layer.h"
#include "stage/scene/Node.h"
#include "stage/scene/Scene.h"
#include "stage_test/Harness.h"

using namespace stage;
using stage::testing::Harness;

namespace {

// Builds small node trees and checks child order, the maps between node and world space, enter and
// exit calls, and what is let go on cleanup or at the end of a frame. A probe writes to a journal
// owned by the test and counts its ticks, so both order and silence can be read from outside.
// Order and geometry are tested on loose nodes, while the life-cycle tests put the tree into a
// running scene. Objects examined after their removal are retained first and released last.
class Probe : public Node {
public:
    static Probe* create(std::vector<std::string>* journal, const std::string& name) {
        Probe* p = new Probe();
        p->journal_ = journal;
        p->name_ = name;
        p->autorelease();
        return p;
    }
    // Writes before the base call, which passes the event on to the children; that puts a parent's
    // line ahead of those of its subtree.
    void onEnter() override {
        journal_->push_back(name_ + ".enter");
        Node::onEnter();
    }
    void onExit() override {
        journal_->push_back(name_ + ".exit");
        Node::onExit();
    }
    // The float is part of the signature the scheduler calls; a count of calls is enough here.
    void tick(float) { ++ticks; }
    int ticks = 0;

private:
    // A plain pointer, also written through on exit, so the journal must still exist whenever a
    // probe leaves the running tree.
    std::vector<std::string>* journal_ = nullptr;
    std::string name_;
};

std::vector<int> tagsInOrder(Node* parent) {
    std::vector<int> tags;
    for (Node* child : parent->getChildren()) tags.push_back(child->getTag());
    return tags;
}

}  // namespace

TEST(Node, ChildrenSortByZOrderThenArrival) {
    Harness h;
    Node* parent = Node::create();
    // The second argument is the z-order and the third the tag. Tags follow arrival, so the
    // expected lists show both sort keys.
    parent->addChild(Node::create(), 0, 1);
    parent->addChild(Node::create(), -1, 2);
    parent->addChild(Node::create(), 0, 3);
    parent->addChild(Node::create(), 5, 4);
    parent->addChild(Node::create(), -1, 5);
    // Order -1 holds 2 and 5, order 0 holds 1 and 3, order 5 holds 4; equals stay in order of
    // arrival.
    EXPECT_EQ(tagsInOrder(parent), (std::vector<int>{2, 5, 1, 3, 4}));

    // A reordered child goes after its new equals.
    parent->reorderChild(parent->getChildByTag(1), 0);
    EXPECT_EQ(tagsInOrder(parent), (std::vector<int>{2, 5, 3, 1, 4}));
    parent->reorderChild(parent->getChildByTag(4), -2);
    EXPECT_EQ(tagsInOrder(parent), (std::vector<int>{4, 2, 5, 3, 1}));
    EXPECT_EQ(parent->getChildByTag(99), nullptr);
}

TEST(Node, NullOrDoubleAddIsReportedAndIgnored) {
    Harness h;
    Node* parent = Node::create();
    Node* other = Node::create();
    Node* child = Node::create();
    // The failed check goes to the log and the call returns, so the test can carry on with the
    // same parent.
    parent->addChild(nullptr);
    EXPECT_TRUE(h.log().contains("Assert failed: Argument must be non-nil"));
    // The fragment stops before the number, which would change with every edit to the engine
    // source.
    EXPECT_TRUE(h.log().containsFragment("function:addChild line:"));
    parent->addChild(child);
    // The child stays with its first parent; it has to be removed there before another node can
    // take it.
    other->addChild(child);
    EXPECT_EQ(child->getParent(), parent);
    EXPECT_EQ(other->getChildrenCount(), 0u);
}

struct BoxCase {
    const char* why;
    Point position, anchor;
    bool ignoreAnchor;
    float scaleX, scaleY, rotation;
    Rect expected;
};

TEST(Node, BoundingBoxThroughAnchorScaleAndRotation) {
    Harness h;
    // Each box follows from a 40 by 20 node. Scaled by 2 and 0.5 about its centre it is 80 by 10,
    // so the corner is (100 - 40, 100 - 5) = (60, 95). Mirrored about its left edge it runs from x
    // 60 to 100, and the width stays positive.
    const BoxCase cases[] = {
        {"anchor at the centre", {100, 100}, {0.5f, 0.5f}, false, 1, 1, 0, {80, 90, 40, 20}},
        {"anchor bottom left", {100, 100}, {0, 0}, false, 1, 1, 0, {100, 100, 40, 20}},
        {"scaled about the anchor", {100, 100}, {0.5f, 0.5f}, false, 2, 0.5f, 0, {60, 95, 80, 10}},
        {"ignored anchor: position is the corner", {100, 100}, {0.5f, 0.5f}, true, 1, 1, 0, {100, 100, 40, 20}},
        {"ignored anchor, scale pivots on anchor", {100, 100}, {0.5f, 0.0f}, true, 1, 0.5f, 0, {100, 100, 40, 10}},
        {"quarter turn swaps the extents", {100, 100}, {0.5f, 0.5f}, false, 1, 1, 90, {90, 80, 20, 40}},
        {"negative scale mirrors about the anchor", {100, 100}, {0, 0}, false, -1, 1, 0, {60, 100, 40, 20}},
    };
    for (const BoxCase& c : cases) {
        Node* n = Node::create();
        n->setContentSize(Size(40, 20));
        n->setPosition(c.position);
        n->setAnchorPoint(c.anchor);
        n->ignoreAnchorPointForPosition(c.ignoreAnchor);
        n->setScaleX(c.scaleX);
        n->setScaleY(c.scaleY);
        n->setRotation(c.rotation);
        Rect box = n->boundingBox();
        EXPECT_NEAR(box.origin.x, c.expected.origin.x, 1e-3) << c.why;
        EXPECT_NEAR(box.origin.y, c.expected.origin.y, 1e-3) << c.why;
        EXPECT_NEAR(box.size.width, c.expected.size.width, 1e-3) << c.why;
        EXPECT_NEAR(box.size.height, c.expected.size.height, 1e-3) << c.why;
    }
}

TEST(Node, PositiveRotationTurnsClockwiseOnScreen) {
    Harness h;
    Node* n = Node::create();
    n->setContentSize(Size(10, 10));
    n->setAnchorPoint(Point(0, 0));
    n->setRotation(90);
    // The node's +x axis now points down the screen.
    Point p = n->convertToWorldSpace(Point(10, 0));
    EXPECT_NEAR(p.x, 0, 1e-4);
    // World y grows upwards, so pointing down the screen gives -10.
    EXPECT_NEAR(p.y, -10, 1e-4);
}

TEST(Node, WorldAndNodeSpaceAreInverse) {
    Harness h;
    Node* root = Node::create();
    root->setPosition(50, 60);
    root->setScale(2);
    Node* child = Node::create();
    child->setContentSize(Size(30, 30));
    child->setAnchorPoint(Point(0.5f, 0.5f));
    child->setPosition(10, 10);
    child->setRotation(30);
    root->addChild(child);
    // The anchor lies at (10, 10) in the root, so its world point is (50 + 2 * 10, 60 + 2 * 10) =
    // (70, 80). The rotation drops out, since it turns about this same point.
    Point world = child->convertToWorldSpace(Point(15, 15));  // the anchor
    EXPECT_NEAR(world.x, 70, 1e-3);
    EXPECT_NEAR(world.y, 80, 1e-3);
    // An arbitrary point outside the node: the maps are not limited to its content box.
    Point back = child->convertToNodeSpace(Point(123, -45));
    Point again = child->convertToWorldSpace(back);
    EXPECT_NEAR(again.x, 123, 1e-3);
    EXPECT_NEAR(again.y, -45, 1e-3);
    // This variant measures from the anchor instead of the corner, so the anchor's own world point
    // comes back as zero.
    EXPECT_NEAR(child->convertToNodeSpaceAR(world).x, 0, 1e-3);
}

TEST(Node, EnterAndExitReachTheWholeTreeInOrder) {
    Harness h;
    std::vector<std::string> journal;
    Scene* scene = Scene::create();
    Probe* a = Probe::create(&journal, "a");
    Probe* b = Probe::create(&journal, "b");
    a->addChild(b);
    scene->addChild(a);
    // The probes were added while the scene was idle, so their enter lines come from this call.
    h.runScene(scene);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.enter", "b.enter"}));
    EXPECT_TRUE(b->isRunning());

    // Adding to a running parent enters at once.
    Probe* c = Probe::create(&journal, "c");
    a->addChild(c);
    EXPECT_TRUE(c->isRunning());

    journal.clear();
    // Removal drops the parent's hold on a, and with it a's hold on b and c; the extra reference
    // keeps b readable below.
    a->retain();
    a->removeFromParentAndCleanup(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.exit", "b.exit", "c.exit"}));
    EXPECT_FALSE(b->isRunning());
    a->release();
}

TEST(Node, CleanupStopsActionsAndTimersOfTheSubtree) {
    Harness h;
    std::vector<std::string> journal;
    Scene* scene = Scene::create();
    Probe* a = Probe::create(&journal, "a");
    Probe* b = Probe::create(&journal, "b");
    a->addChild(b);
    scene->addChild(a);
    h.runScene(scene);
    // No interval is given, so the timer fires once a frame: two frames, two ticks.
    b->schedule(STAGE_SCHEDULE_SELECTOR(Probe::tick));
    // One second outlasts the two frames, so the action is still running when the tree is removed.
    b->runAction(ActionInterval::create(1.0f));
    h.stepFrames(2);
    EXPECT_EQ(b->ticks, 2);
    EXPECT_EQ(b->numberOfRunningActions(), 1u);
    b->retain();
    // The removal names the parent a, but the checks are made on b, which shows that cleanup goes
    // down the tree.
    a->removeFromParentAndCleanup(true);
    // Gives a surviving timer the chance to push the count past 2.
    h.stepFrames(2);
    EXPECT_EQ(b->ticks, 2);
    EXPECT_EQ(b->numberOfRunningActions(), 0u);
    b->release();
}

TEST(Node, FactoryResultIsReleasedAtFrameEndUnlessHeld) {
    Harness h;
    h.runScene(Scene::create());
    // Taken after the scene is running, so that the scene itself is part of the baseline.
    long before = Ref::liveCount();
    Node* kept = Node::create();
    h.runningScene()->addChild(kept);
    Node::create();  // nobody holds this one
    // The pool still holds the loose node in the middle of the frame, so both new nodes are alive.
    EXPECT_EQ(Ref::liveCount(), before + 2);
    h.stepFrames(1);
    EXPECT_EQ(Ref::liveCount(), before + 1);
    // The pool has given up its reference at the end of the frame and the parent's is the one
    // left.
    EXPECT_EQ(kept->referenceCount(), 1u);
}
