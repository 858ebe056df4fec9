#pragma once
// The fingers on the glass, as a phone reports them to the game: a finger
// going down or up is one event of its own; a move reports every finger that
// is down, with its current position. Positions are view pixels with the
// origin at the top left. Mouse, real touch and the script all go through
// here, so the game sees the same events whichever drives it.

#include <cstddef>
#include <map>

class FingerTracker {
public:
    bool isDown(int id) const { return fingers_.count(id) != 0; }
    size_t count() const { return fingers_.size(); }
    // Where a finger is; false when it is not down.
    bool positionOf(int id, float& x, float& y) const;

    // A finger already down is moved instead (a lost up event).
    void down(int id, float x, float y);
    // Moves one finger and reports every finger. A finger that is not down
    // is ignored.
    void move(int id, float x, float y);
    // Changes a finger's position without reporting it; `sendMove` then
    // reports all fingers at once (two fingers of a pinch in one event).
    void place(int id, float x, float y);
    void sendMove();
    // A finger that is not down is ignored.
    void up(int id, float x, float y);
    // Ends every finger as cancelled (the app lost the screen).
    void cancelAll();

private:
    struct Position {
        float x, y;
    };
    std::map<int, Position> fingers_;

    // Hands every finger down, in id order, to one of the game's
    // several-finger touch entries.
    static void sendAll(const std::map<int, Position>& fingers,
                        void (*send)(int, const int*, const float*, const float*));
};
