#pragma once
// Runs actions on their nodes. Each frame every running action of every
// unpaused target is stepped with dt, in the order the actions were started,
// so when two actions set the same property of one node (two moves), the one
// started last wins in each frame. A finished action is stopped and dropped.
// The manager retains the running actions and their targets.

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "stage/base/Ref.h"

namespace stage {

class Action;
class Node;

class ActionManager : public Ref {
public:
    ActionManager() = default;
    ~ActionManager() override;

    // Starts the action on the target (startWithTarget happens here). An
    // action already running elsewhere reports a failed check and is ignored.
    void addAction(Action* action, Node* target, bool paused);
    void removeAllActions();
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    unsigned numberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);

private:
    struct Entry {
        Node* target;  // retained
        std::vector<Action*> actions;  // retained; null marks a removed slot
    };
    Entry* find(const Node* target) const;
    // Stops and drops one action; the release waits for the end of update
    // when an action is being stepped.
    void discard(Action* action);
    void compact();

    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<const Node*, Entry*> index_;
    std::unordered_set<const Node*> paused_;
    std::vector<Ref*> graveyard_;
    int updating_ = 0;
};

}  // namespace stage
