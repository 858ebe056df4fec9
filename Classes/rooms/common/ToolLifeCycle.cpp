/*
 * Drives every tool of a treatment room through one integer state that the room owns and each
 * record points to: 0 idle, 1 carried, 2 in use. The three touch entry points walk the records in
 * route order: a began touch may lead to pickUp, a moved one carries the tool until its probe
 * meets the target and use runs, and an ended one releases what is still carried. Each path is
 * meant to close with finish, which parks the pictures and clears the state. Since the states
 * decide whether the room is busy, each step writes the state before it calls hooks or asks
 * anyOut.
 */
#include "ToolLifeCycle.h"

#include <algorithm>

#include "GameState.h"
#include "InjuryBoard.h"
#include "PatientCharacter.h"
#include "PlaySceneChrome.h"
#include "ToolPanel.h"
#include "VYNLayout.h"
#include "VYNSound.h"
#include "stage/action/CallFunc.h"
#include "stage/action/Hide.h"
#include "stage/action/MoveTo.h"
#include "stage/action/Place.h"
#include "stage/action/Sequence.h"
#include "stage/base/Check.h"
#include "stage/base/Log.h"
#include "stage/scene/Layer.h"
#include "stage/scene/ParticleSystem.h"

namespace {

const char* const kTag = "ToolLifeCycle";
const char* const kPickUpSound = "shop & more.mp3";
const char* const kCompleteSound = "Partical (1).mp3";

// The node's bounding box in world space (probe and target may sit in
// different layers, e.g. a target on the patient's head layer).
stage::Rect worldBox(const stage::Node* node) {
    const stage::Size& size = node->getContentSize();
    return node->nodeToWorldTransform().applyToRect(stage::Rect(0, 0, size.width, size.height));
}

// A node's position is in its parent's space, so the parent converts it; a node without a parent
// has its position taken as it stands.
stage::Point worldPosition(const stage::Node* node) {
    const stage::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

}  // namespace

ToolLifeCycle::ToolLifeCycle(stage::Layer* room, ToolPanel* panel, PlaySceneChrome* chrome, PatientCharacter* patient)
    : room_(room), panel_(panel), chrome_(chrome), patient_(patient) {}

ToolLifeCycle::~ToolLifeCycle() {
    // A give-back in flight calls back here; the room is being destroyed
    // with its tools, so stop them first.
    for (ToolRecord& t : tools_)
        for (stage::Node* sprite : t.sprites)
            if (sprite) sprite->stopAllActions();
}

// A record without a state field is refused, which lets the other methods dereference the state of
// a stored record unchecked. Adding may reallocate the table, so a reference obtained from tool()
// must not be kept across a call to add.
int ToolLifeCycle::add(ToolRecord record) {
    STAGE_CHECK(record.state != nullptr, "a tool record needs the room's state field");
    if (!record.state) {
        STAGE_LOGE(kTag, "tool \"%s\" has no state field; it is not added", record.name);
        return -1;
    }
    // Missing offsets are filled with default points, because follow indexes the offsets by sprite
    // number.
    if (record.carryOffsets.size() < record.sprites.size()) record.carryOffsets.resize(record.sprites.size());
    tools_.push_back(std::move(record));
    const int index = static_cast<int>(tools_.size()) - 1;
    // Stable: records of one route value keep the table's order.
    auto at = std::upper_bound(route_.begin(), route_.end(), index,
                               [this](int a, int b) { return tools_[a].route < tools_[b].route; });
    // The returned index stays the order of adding; only route_ is sorted. Records added with
    // routes 10, 20, 10 get indices 0, 1, 2 and are visited as 0, 2, 1.
    route_.insert(at, index);
    return index;
}

// When two records carry the same tool number, the one added first is found.
int ToolLifeCycle::recordOf(int tool) const {
    for (size_t i = 0; i < tools_.size(); ++i)
        if (tools_[i].tool == tool) return static_cast<int>(i);
    return -1;
}

void ToolLifeCycle::touchBegan(const stage::Point& point) {
    for (int index : route_) {
        // The unlocked hook is asked on every touch, even one far from the button, so it should be
        // cheap and change nothing. The began hook below runs whether or not the tool was just
        // picked up.
        tryPickUp(index, point, !tools_[index].unlocked || tools_[index].unlocked());
        if (tools_[index].began) tools_[index].began(point);
    }
}

void ToolLifeCycle::touchMoved(const stage::Point& point, const stage::Point& previous) {
    for (int index : route_) {
        // A moved hook replaces carry altogether and is called in any state, so it has to check
        // the state and do the carrying itself.
        if (tools_[index].moved) {
            tools_[index].moved(point, previous);
        } else {
            carry(index, point);
        }
    }
}

void ToolLifeCycle::touchEnded() {
    for (int index : route_) release(index);
}

ToolRecord& ToolLifeCycle::tool(int index) {
    return const_cast<ToolRecord&>(static_cast<const ToolLifeCycle*>(this)->tool(index));
}

const ToolRecord& ToolLifeCycle::tool(int index) const {
    const bool valid = index >= 0 && index < count();
    STAGE_CHECK(valid, "tool index out of range");
    static const ToolRecord kNone;
    if (!valid) return tools_.empty() ? kNone : tools_.front();
    return tools_[static_cast<size_t>(index)];
}

int ToolLifeCycle::state(int index) const {
    const ToolRecord& t = tool(index);
    return t.state ? *t.state : 0;
}

bool ToolLifeCycle::anyOut() const {
    for (const ToolRecord& t : tools_)
        if (t.countsForBusy && *t.state != 0) return true;
    return false;
}

bool ToolLifeCycle::busy() const { return anyOut() || (board_ && board_->isOpen()); }

bool ToolLifeCycle::tryPickUp(int index, const stage::Point& point, bool unlocked) {
    if (index < 0 || index >= count()) return false;
    if (!panel_ || !panel_->buttonHolds(tool(index).slot, point)) return false;
    if (busy() || !unlocked) return false;
    // This hook runs only once every test has passed, while the state is still 0. Code that calls
    // pickUp directly bypasses both the tests and this hook.
    if (tool(index).beforePickUp) tool(index).beforePickUp();
    pickUp(index);
    return true;
}

void ToolLifeCycle::pickUp(int index) {
    if (index < 0 || index >= count()) return;
    ToolRecord& t = tool(index);
    // Taken again on its way back from a drop: the way back ends here, so it
    // cannot finish (and park the tool) under the finger.
    for (stage::Node* sprite : t.sprites)
        if (sprite) sprite->stopAllActions();
    *t.state = 1;
    VYNSound::playEffect(kPickUpSound);
    if (panel_) panel_->showEmptySlot(t.slot);
    if (t.pickedUp) t.pickedUp();
    // A record's reaction counts only when stopsExpressions is set; without it the faces are left
    // alone.
    if (patient_ && t.stopsExpressions) {
        if (t.reaction) {
            patient_->showReaction(t.reaction, t.reactionReturn);
        } else {
            patient_->stopFaces();
        }
    }
    if (chrome_) chrome_->SettingHide();
    if (panel_) {
        panel_->Hint_Index = t.hintIndex;
        panel_->Hint_Show();
    }
}

// Positions are set from the touch itself, not added up from moves, so no error builds up: a touch
// at (300, 400) with offset (10, -20) puts the sprite at (310, 380).
void ToolLifeCycle::follow(int index, const stage::Point& point) {
    if (index < 0 || index >= count()) return;
    ToolRecord& t = tool(index);
    for (size_t k = 0; k < t.sprites.size(); ++k)
        if (t.sprites[k]) t.sprites[k]->setPosition(point + t.carryOffsets[k]);
    if (t.probe) t.probe->setPosition(point + t.probeOffset);
}

bool ToolLifeCycle::reached(int index) const {
    if (index < 0 || index >= count()) return false;
    const ToolRecord& t = tool(index);
    if (!t.probe || !t.target) return false;
    const stage::Rect probe = worldBox(t.probe);
    switch (t.hit) {
        case ToolHit::BoxesMeet: return probe.intersectsRect(worldBox(t.target));
        // Here the target's size plays no part: its position alone must lie inside the probe's
        // box.
        case ToolHit::TargetPointInProbe: return probe.containsPoint(worldPosition(t.target));
    }
    return false;
}

bool ToolLifeCycle::carry(int index, const stage::Point& point) {
    if (index < 0 || index >= count() || state(index) != 1) return false;
    // The tool moves first so that the hit test sees the new place. Once used, its state is no
    // longer 1, and further moves neither drag it nor use it again.
    follow(index, point);
    if (!reached(index)) return false;
    use(index);
    return true;
}

void ToolLifeCycle::use(int index) {
    if (index < 0 || index >= count()) return;
    ToolRecord& t = tool(index);
    *t.state = 2;
    // Within this class only finish switches the touches back on, so a used hook that never leads
    // there leaves the room without touch input.
    if (t.touchesOffDuringUse && room_) room_->setTouchEnabled(false);
    if (t.used) t.used();
}

bool ToolLifeCycle::release(int index) {
    if (index < 0 || index >= count() || state(index) != 1) return false;
    ToolRecord& t = tool(index);
    // The hook takes over the whole return. The state is still 1 when it is called, so it must
    // reach giveBackToSlot or finish, or the tool goes on counting as carried.
    if (t.givenBack) {
        t.givenBack();
    } else {
        finish(index);
    }
    return true;
}

void ToolLifeCycle::giveBackToSlot(int index, const stage::Point& slot) {
    if (index < 0 || index >= count()) return;
    ToolRecord& t = tool(index);
    *t.state = 0;
    // With the state already 0, another tool can be taken during the 0.2 s flight; the button's
    // own picture returns only when finish runs.
    if (chrome_ && !anyOut()) chrome_->SettingShow();
    stage::Node* sprite = t.sprites.empty() ? nullptr : t.sprites.front();
    if (!sprite) {
        finish(index);
        return;
    }
    const VYNLayout layout;
    sprite->stopAllActions();
    // Only the first sprite travels; the others stay where they were dropped until finish hides
    // them. The finish call is a step of this sequence, so stopping the sprite's actions cancels
    // it too.
    sprite->runAction(stage::Sequence::create(
        stage::MoveTo::create(0.2f, layout.point(slot.x, slot.y)), stage::Hide::create(),
        stage::CallFunc::create([this, index] { finish(index); }),
        stage::Place::create(layout.point(VYNLayout::kParkedFar, VYNLayout::kParkedFar)), nullptr));
}

// The state is cleared before anyOut is asked; otherwise a tool that counts for busy would find
// itself still out and the room would never be restored.
void ToolLifeCycle::finish(int index) {
    if (index < 0 || index >= count()) return;
    ToolRecord& t = tool(index);
    const VYNLayout layout;
    for (stage::Node* sprite : t.sprites) {
        if (!sprite) continue;
        sprite->setVisible(false);
        layout.park(sprite, VYNLayout::kParkedFar, VYNLayout::kParkedFar);
    }
    if (t.probe) layout.park(t.probe, VYNLayout::kParkedFar, VYNLayout::kParkedFar);
    *t.state = 0;
    if (panel_) {
        panel_->showButton(t.slot);
        panel_->Hint_Index = t.hintIndex;
        panel_->Hint_Hide();
    }
    // A tool dropped a moment ago finishes its way back after another one
    // was taken: the room stays as that one has set it.
    if (anyOut()) return;
    if (chrome_) chrome_->SettingShow();
    // A value of zero or less schedules no random faces here.
    if (patient_ && t.randomExpressionAgain > 0) patient_->scheduleRandomFaces(t.randomExpressionAgain);
    if (t.touchesOffDuringUse && room_) room_->setTouchEnabled(true);
}

bool ToolLifeCycle::completeStep(int index) {
    if (index < 0 || index >= count()) return false;
    const int flag = tool(index).completionFlag;
    // A flag outside 0 to 9 marks a tool that completes no step. With flag 3, the first call sets
    // entry 3 and returns true; later calls, also from another tool sharing that flag, return
    // false without cue or sound.
    if (flag < 0 || flag >= 10 || Injury_Complete[flag]) return false;
    Injury_Complete[flag] = true;
    if (board_) board_->Injury_CompleteParticle();
    if (particle_) particle_->resetSystem();
    VYNSound::playEffect(kCompleteSound);
    return true;
}
