#pragma once
// The drawing board's stickers: pictures placed from the two sticker
// panels, dragged with one finger, mirrored while dragged to the right and
// pinched with two.
//
// Who calls it: Design, from its sticker panels (place), its touch
// callbacks (pick, drag, pinch) and its wipe button. A plain object owned by
// the board; the stickers are the board's children, found again by tag
// (999999, 1000000, ... in creation order; later stickers always take the
// next tags). The board holds at most kMaxStickers: placing one more
// removes the oldest, so a child tapping on and on keeps the frame cheap.
// The wipe removes every sticker.
//
// Points are design points of the board.

#include <deque>
#include <string>

#include "stage/base/Geometry.h"

namespace stage {
class Node;
class Sprite;
}  // namespace stage

class StickerBoard {
public:
    static constexpr int kFirstTag = 999999;
    // Stickers on the board at once, the most a child can place over the
    // board and still see each one.
    static constexpr int kMaxStickers = 40;

    // The board the stickers are added to; u is the layout scale, the
    // smallest pinched size (the largest is 2u).
    void build(stage::Node* board, float stretchX, float stretchY, float layoutScale, const stage::Point& rest);

    // A new sticker of `picture` at `from` (the tap that chose it), gliding
    // to the rest point in 0.5 s, z-order 100. Returns its tag.
    int place(const std::string& picture, const stage::Point& from);
    // The tag of the last-created sticker whose box holds `point`, 0 for
    // none; `missedOne` tells whether some sticker's box does not hold it.
    int pick(const stage::Point& point, bool& missedOne) const;
    // Places the sticker at `point`, on top, mirrored exactly when the
    // finger moved to the right (previous x below current x).
    void drag(int tag, const stage::Point& point, const stage::Point& previous);
    // Resizes by the change in distance between two fingers (a current, b
    // previous), between u and 2u, about the two fingers.
    void pinch(int tag, const stage::Point& a1, const stage::Point& a2, const stage::Point& b1,
               const stage::Point& b2);
    // Removes every sticker; the count is kept.
    void wipe();

    // Whether the box of sticker `tag` holds `point`.
    bool holds(int tag, const stage::Point& point) const;
    stage::Sprite* fetchSticker(int tag) const;
    // Stickers created so far (the board's Sticker_Count).
    int fetchCount() const { return count_; }
    // Stickers on the board now.
    int fetchOnBoard() const { return static_cast<int>(onBoard_.size()); }

private:
    void removeSticker(int tag);

    stage::Node* board_ = nullptr;
    float stretchX_ = 1.0f;
    float stretchY_ = 1.0f;
    float layoutScale_ = 1.0f;
    stage::Point rest_;
    int count_ = 0;
    std::deque<int> onBoard_;  // tags, oldest first
};
