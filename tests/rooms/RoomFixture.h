#pragma once
// Shared set-up of the room tests: the game's screen-test set-up
// (tests/support/game: a fresh headless director with a 320 × 480 window, the
// host played by the bridge's stand-in, the audio history cleared, the shared
// game state back at its launch values), and helpers that play a room the
// way a finger does: touch a tool's button, carry the tool to a point, drop
// it.
//
//   class ThermometerTest : public rooms_test::RoomTest {};
//   TEST_F(ThermometerTest, ReadsTheTemperature) {
//       Phase1* room = open<Phase1>();
//       pickTool("Penal_Button_1.png");
//       carryTo(centreOf(byPicture("hidden.png")));
//       drop();
//       EXPECT_EQ(effectCount("Partical (1).mp3"), 1);
//   }
//
// Nodes are found by tag or by picture name, never by child index. Points
// are design points (the window), y up; `at` turns layout units into them.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game_test/GameScreenTest.h"
#include "stage/core/Director.h"
#include "stage/core/TouchDispatcher.h"
#include "stage/scene/Layer.h"
#include "stage/scene/Node.h"
#include "stage/scene/Scene.h"
#include "stage/scene/Sprite.h"
#include "stage_test/Harness.h"

namespace rooms_test {

// The fits of the 320 × 480 window: stretched (kSx, kSy) and the layout
// scale kU.
constexpr float kSx = 320.0f / 768, kSy = 480.0f / 1024;
constexpr float kU = (kSx + kSy) * 0.5f;

using game_test::resetGameState;

// Every node under `root`, root included.
inline size_t countNodes(const stage::Node* root) {
    if (!root) return 0;
    size_t n = 1;
    for (const stage::Node* child : root->getChildren()) n += countNodes(child);
    return n;
}

class RoomTest : public game_test::GameScreenTest {
protected:
    // Shows `scene` and returns its first child as a T (null when it is not
    // one). Later helpers act on that room.
    template <typename T>
    T* show(stage::Scene* scene) {
        harness_.runScene(scene);
        room_ = nullptr;
        if (scene && scene->getChildrenCount() > 0) room_ = dynamic_cast<stage::Layer*>(scene->getChildren()[0]);
        return dynamic_cast<T*>(room_);
    }
    // A new scene of the room class, shown.
    template <typename T>
    T* open() {
        return show<T>(T::scene());
    }
    // --- Finding nodes in the room ------------------------------------------
    stage::Node* byTag(int tag) const { return stage::testing::Harness::findByTag(room_, tag); }
    // The first sprite in the room showing `picture`. When there is none the
    // test fails with the picture's name and goes on with a blank sprite
    // outside the room, so a missing node never ends the run.
    stage::Sprite* byPicture(const std::string& picture) const {
        if (stage::Sprite* found = stage::testing::Harness::findByPicture(room_, picture)) return found;
        ADD_FAILURE() << "no sprite in the room shows " << picture;
        if (!missing_) {
            missing_ = stage::Sprite::create();
            missing_->retain();
        }
        return missing_;
    }
    std::vector<stage::Sprite*> allByPicture(const std::string& picture) const {
        return stage::testing::Harness::findAllByPicture(room_, picture);
    }
    static bool shown(const stage::Node* node) { return stage::testing::Harness::isShown(node); }
    // The centre of the node's bounding box in world space (design points).
    static stage::Point centreOf(const stage::Node* node) {
        stage::Point local(node->getContentSize().width * 0.5f, node->getContentSize().height * 0.5f);
        return node->convertToWorldSpace(local);
    }

    // --- Playing -----------------------------------------------------------------
    // A finger goes down on the centre of the first sprite showing `picture`
    // (a tool's panel button); fails the test when there is none.
    void pickTool(const std::string& buttonPicture) {
        stage::Sprite* button = stage::testing::Harness::findByPicture(room_, buttonPicture);
        ASSERT_NE(button, nullptr) << "no sprite shows " << buttonPicture;
        finger_ = centreOf(button);
        harness_.touchDown(finger_);
    }
    // The finger, still down, moves to `to` in `steps` frames.
    void carryTo(const stage::Point& to, int steps = 6) {
        const stage::Point from = finger_;
        for (int i = 1; i <= steps; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(steps);
            harness_.touchMove(stage::Point(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t));
        }
        finger_ = to;
    }
    // The finger goes up where it is.
    void drop() { harness_.touchUp(finger_); }
    // Pick, carry and drop in one go.
    void useTool(const std::string& buttonPicture, const stage::Point& to, int steps = 6) {
        pickTool(buttonPicture);
        carryTo(to, steps);
        drop();
    }
    const stage::Point& finger() const { return finger_; }

    // --- What happened -----------------------------------------------------------
    // Nodes in the running scene and touch delegates registered.
    size_t nodeCount() const { return countNodes(harness_.runningScene()); }
    static size_t delegateCount() { return stage::Director::getInstance()->getTouchDispatcher()->delegateCount(); }

    ~RoomTest() override {
        if (missing_) missing_->release();
    }

    stage::Layer* room_ = nullptr;
    stage::Point finger_;
    mutable stage::Sprite* missing_ = nullptr;
};

}  // namespace rooms_test
