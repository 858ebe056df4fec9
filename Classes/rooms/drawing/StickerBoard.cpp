/*
 * Keeps the stickers lying on a board node, from placing and gliding through dragging and pinching
 * to removal. Stickers are known by tag: onBoard_ lists the tags in creation order, and each use
 * looks the sprite up again among the board's children, so no sprite pointer is stored. build must
 * run before place, which uses the board and the stretch and rest values directly.
 */
#include "StickerBoard.h"

#include <algorithm>

#include "VYNMoveTo.h"
#include "stage/scene/Sprite.h"

namespace {

// Stickers sit above the paint and the panels' strip.
const int kStickerZ = 100;
const float kGlideTime = 0.5f;

}  // namespace

void StickerBoard::build(stage::Node* board, float stretchX, float stretchY, float layoutScale,
                         const stage::Point& rest) {
    board_ = board;
    stretchX_ = stretchX;
    stretchY_ = stretchY;
    layoutScale_ = layoutScale;
    rest_ = rest;
}

int StickerBoard::place(const std::string& picture, const stage::Point& from) {
    // The board holds kMaxStickers at most: the oldest makes room.
    while (onBoard_.size() >= static_cast<size_t>(kMaxStickers)) {
        removeSticker(onBoard_.front());
        onBoard_.pop_front();
    }
    // count_ goes up with each placement and is not lowered by wipe or by dropping the oldest, so
    // a removed sticker's tag is not handed out again.
    const int tag = kFirstTag + count_;
    stage::Sprite* sticker = stage::Sprite::create(picture);
    sticker->setPosition(from);
    sticker->setScaleX(stretchX_);
    sticker->setScaleY(stretchY_);
    sticker->setTag(tag);
    board_->addChild(sticker);
    sticker->runAction(VYNMoveTo::applyMove(kGlideTime, rest_.x, rest_.y));
    board_->reorderChild(sticker, kStickerZ);
    ++count_;
    onBoard_.push_back(tag);
    return tag;
}

stage::Sprite* StickerBoard::fetchSticker(int tag) const {
    if (!board_) return nullptr;
    return dynamic_cast<stage::Sprite*>(board_->getChildByTag(tag));
}

bool StickerBoard::holds(int tag, const stage::Point& point) const {
    stage::Sprite* sticker = fetchSticker(tag);
    return sticker && sticker->boundingBox().containsPoint(point);
}

// Returns 0 when no sticker is hit. missedOne turns true as soon as one sticker lies outside the
// point, even if another is picked.
int StickerBoard::pick(const stage::Point& point, bool& missedOne) const {
    // In creation order, so of overlapping stickers the last-created wins.
    int picked = 0;
    missedOne = false;
    for (int tag : onBoard_) {
        if (holds(tag, point)) {
            picked = tag;
        } else {
            missedOne = true;
        }
    }
    return picked;
}

void StickerBoard::drag(int tag, const stage::Point& point, const stage::Point& previous) {
    stage::Sprite* sticker = fetchSticker(tag);
    if (!sticker) return;
    sticker->setPosition(point);
    board_->reorderChild(sticker, kStickerZ);
    // Mirrored only while moving right; a leftward or purely vertical move turns the mirroring
    // off.
    sticker->setFlipX(previous.x < point.x);
}

void StickerBoard::pinch(int tag, const stage::Point& a1, const stage::Point& a2, const stage::Point& b1,
                         const stage::Point& b2) {
    stage::Sprite* sticker = fetchSticker(tag);
    if (!sticker) return;
    const float now = a1.distance(a2);
    const float before = b1.distance(b2);
    const float ratio = (now <= 0 || before <= 0) ? 1.0f : now / before;
    const float oldScale = sticker->getScaleX();
    // With layoutScale_ 1 and oldScale 1, fingers going from 100 to 300 apart give ratio 3, but
    // the scale stops at 2. grow is then 2 as well, so the position follows the clamped scale, not
    // the raw ratio.
    const float scale = std::clamp(oldScale * ratio, layoutScale_, 2 * layoutScale_);
    // Each finger keeps its spot on the sticker: the position follows both
    // fingers by the change in scale, and the two guesses are averaged.
    const stage::Point p = sticker->getPosition();
    const float grow = oldScale > 0 ? scale / oldScale : 1.0f;
    const stage::Point byFirst = a1 + (p - b1) * grow;
    const stage::Point bySecond = a2 + (p - b2) * grow;
    sticker->setScale(scale);
    sticker->setPosition((byFirst + bySecond) * 0.5f);
}

void StickerBoard::wipe() {
    for (int tag : onBoard_) removeSticker(tag);
    onBoard_.clear();
}

// Leaves onBoard_ alone, so wipe can call it while looping over that list; callers drop the tag
// themselves.
void StickerBoard::removeSticker(int tag) {
    if (stage::Sprite* sticker = fetchSticker(tag)) {
        sticker->stopAllActions();
        sticker->removeFromParent();
    }
}
