/*
 * Maps each finger id to its last position and turns changes to that map into touch calls on
 * GameEntry. The map is the only state, and it is updated before the game is called. Input out of
 * order is absorbed here: a second press becomes a move, and a move or lift without a press is
 * dropped.
 */
#include "FingerTracker.h"

#include <vector>

#include "GameEntry.h"
#include "stage/base/Log.h"

namespace {
const char* kTag = "clinic";
}

bool FingerTracker::positionOf(int id, float& x, float& y) const {
    auto it = fingers_.find(id);
    if (it == fingers_.end()) return false;
    x = it->second.x;
    y = it->second.y;
    return true;
}

void FingerTracker::down(int id, float x, float y) {
    if (isDown(id)) {
        STAGE_LOGW(kTag, "finger %d pressed while down; moved instead", id);
        move(id, x, y);
        return;
    }
    fingers_[id] = {x, y};
    GameEntry::nativeTouchesBegin(id, x, y);
}

void FingerTracker::place(int id, float x, float y) {
    auto it = fingers_.find(id);
    if (it != fingers_.end()) it->second = {x, y};
}

void FingerTracker::move(int id, float x, float y) {
    if (!isDown(id)) return;
    place(id, x, y);
    sendMove();
}

void FingerTracker::sendAll(const std::map<int, Position>& fingers,
                            void (*send)(int, const int*, const float*, const float*)) {
    // Three parallel arrays: index i describes the same finger in each. They are locals, so the
    // pointers given to `send` are valid only during that call.
    std::vector<int> ids;
    std::vector<float> xs, ys;
    for (const auto& f : fingers) {
        ids.push_back(f.first);
        xs.push_back(f.second.x);
        ys.push_back(f.second.y);
    }
    send(static_cast<int>(ids.size()), ids.data(), xs.data(), ys.data());
}

void FingerTracker::sendMove() {
    if (fingers_.empty()) return;
    sendAll(fingers_, &GameEntry::nativeTouchesMove);
}

void FingerTracker::up(int id, float x, float y) {
    auto it = fingers_.find(id);
    if (it == fingers_.end()) return;
    // Erased first, so `isDown` is already false while the game handles the lift.
    fingers_.erase(it);
    GameEntry::nativeTouchesEnd(id, x, y);
}

void FingerTracker::cancelAll() {
    if (fingers_.empty()) return;
    // The fingers are gone before the game hears of it, as with a lift.
    std::map<int, Position> cancelled;
    cancelled.swap(fingers_);
    sendAll(cancelled, &GameEntry::nativeTouchesCancel);
}
