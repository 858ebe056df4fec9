/*
 * Runs actions on nodes: each target with actions has one entry, found through an index, and
 * update steps its actions in order until they are done. The manager retains each action and, once
 * per entry, the target. Removing an action empties its slot at once, but while an update or a
 * full removal is running, erasing slots and releasing objects wait. compact does both when the
 * outermost pass ends.
 */
#include "stage/core/ActionManager.h"

#include <algorithm>

#include "stage/action/Action.h"
#include "stage/base/Check.h"
#include "stage/scene/Node.h"

namespace stage {

ActionManager::~ActionManager() {
    removeAllActions();
    // Holds something only if a pass was still running, when compact does nothing.
    for (Ref* r : graveyard_) r->release();
}

ActionManager::Entry* ActionManager::find(const Node* target) const {
    auto it = index_.find(target);
    return it == index_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    STAGE_CHECK(action != nullptr && target != nullptr, "action and target must be non-nil");
    if (!action || !target) return;
    // Looks under the action's original target, not the new one, so an action already running on
    // another node is refused too.
    if (Entry* running = find(action->getOriginalTarget())) {
        if (std::find(running->actions.begin(), running->actions.end(), action) != running->actions.end()) {
            STAGE_CHECK(false, "action already running");
            return;
        }
    }
    Entry* entry = find(target);
    if (!entry) {
        target->retain();
        // Entries are allocated one by one, so pointers in the index and in a running update stay
        // valid when this vector grows.
        entries_.emplace_back(new Entry{target, {}});
        entry = entries_.back().get();
        index_[target] = entry;
    }
    // Passing false does not resume a target that is already paused.
    if (paused) paused_.insert(target);
    action->retain();
    entry->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::discard(Action* action) {
    action->stop();
    // The action may be the one whose step is on the call stack; releasing it now could delete it
    // there.
    if (updating_ > 0) {
        graveyard_.push_back(action);
    } else {
        action->release();
    }
}

void ActionManager::removeAllActions() {
    // Compacting inside the loop would erase entries from under it, so the
    // releases wait, as during an update, until every action is stopped.
    ++updating_;
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i]) removeAllActionsFromTarget(entries_[i]->target);
    }
    --updating_;
    compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    for (Action*& slot : entry->actions) {
        Action* action = slot;
        if (!action) continue;
        // Emptied before stop runs, so a call back into the manager no longer finds this action.
        slot = nullptr;
        discard(action);
    }
    compact();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Entry* entry = find(action->getOriginalTarget());
    if (!entry) return;
    for (Action*& slot : entry->actions) {
        if (slot == action) {
            slot = nullptr;
            discard(action);
            break;
        }
    }
    compact();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    for (Action*& slot : entry->actions) {
        if (slot && slot->getTag() == tag) {
            Action* action = slot;
            slot = nullptr;
            discard(action);
            break;
        }
    }
    compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Entry* entry = find(target);
    if (!entry) return nullptr;
    for (Action* action : entry->actions) {
        if (action && action->getTag() == tag) return action;
    }
    return nullptr;
}

unsigned ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    Entry* entry = find(target);
    if (!entry) return 0;
    // Slots emptied during an update stay in the list until compact, so they are not counted.
    return static_cast<unsigned>(std::count_if(entry->actions.begin(), entry->actions.end(),
                                               [](const Action* a) { return a != nullptr; }));
}

void ActionManager::pauseTarget(Node* target) {
    // Works for a target without actions too: those added later wait until resumeTarget.
    if (target) paused_.insert(target);
}

void ActionManager::resumeTarget(Node* target) { paused_.erase(target); }

bool ActionManager::isTargetPaused(const Node* target) const { return paused_.count(target) != 0; }

void ActionManager::update(float dt) {
    ++updating_;
    // Actions added during this update start stepping in the next one.
    size_t entryCount = entries_.size();
    for (size_t i = 0; i < entryCount; ++i) {
        Entry* entry = entries_[i].get();
        // Checked once per target: an action that pauses its own target does not hold back the
        // rest of that target's actions in this update.
        if (paused_.count(entry->target)) continue;
        size_t actionCount = entry->actions.size();
        for (size_t k = 0; k < actionCount; ++k) {
            // Read by index each time, because a step may add actions and move the list's storage.
            Action* action = entry->actions[k];
            if (!action) continue;
            action->step(dt);
            // The step may have removed this action (or all of them).
            if (entry->actions[k] != action) continue;
            if (action->isDone()) {
                entry->actions[k] = nullptr;
                discard(action);
            }
        }
    }
    --updating_;
    compact();
}

void ActionManager::compact() {
    // Nested calls leave the work to the outermost pass, whose loops rely on slots and entries
    // keeping their places.
    if (updating_ > 0) return;
    std::vector<Ref*> toRelease;
    // Taken into a local list, since the releases below may re-enter compact and must not meet the
    // same objects twice.
    toRelease.swap(graveyard_);
    for (auto& entry : entries_) {
        auto& actions = entry->actions;
        // With the first of three actions finished, [null, B, C] becomes [B, C], in the same
        // order.
        actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
        if (actions.empty()) {
            index_.erase(entry->target);
            // Gives back the reference taken when the entry was made; the index entry goes first,
            // while the target is sure to be alive.
            toRelease.push_back(entry->target);
            entry.reset();
        }
    }
    entries_.erase(std::remove(entries_.begin(), entries_.end(), nullptr), entries_.end());
    // Releasing may destroy nodes, whose cleanup comes back here; every list
    // is consistent by now.
    for (Ref* r : toRelease) r->release();
}

}  // namespace stage
