#pragma once
// After a random run in a room, checks that the room can still be left: a
// known finishing sequence has the host give the view its whole height back
// (the run's host callbacks may have squeezed it), lets go of every finger
// (the caller's part), closes what may be open
// (the injury board, the dress pad, the band-aid chooser, which it answers
// by choosing a band-aid), finishes what a careful child would finish (the
// opening's blanket and lamp cord where the guide hand shows them, the
// injection's plunger pushed straight up), waits out the animations, and
// then leaves by the way asked: the back key, the home button, or the next
// button once it shows. A room still running after all that is wedged.
//
// It plays through the game's entry points as the host does, and finds what
// to touch in the running scene by picture name, so it needs nothing of the
// rooms' code.

#include <functional>
#include <string>
#include <vector>

class SoakFinisher {
public:
    enum class Exit { Next, Home, Back };
    // Plays `count` frames of the game.
    using Frames = std::function<void(int count)>;

    explicit SoakFinisher(Frames frames);

    // The exits `screen` has, in the order the finisher takes them run after
    // run; none for a screen that is not a room.
    static std::vector<Exit> exitsOf(const std::string& screen);
    static const char* nameOf(Exit exit);

    // Finishes the room `screen` (running now, no finger down) and leaves by
    // `exit`. True when another screen runs (or is on its way in) afterwards.
    bool leave(const std::string& screen, Exit exit);

    // What the last leave did, one step a line, for a failure's report.
    const std::string& steps() const { return steps_; }

    // The wedged test build only (CLINIC_SOAK_WEDGE), called before each
    // frame: once a room has hidden its next button (a tool taken out, the
    // opening begun), it stays hidden in that room from then on, as if the
    // tool's finish never showed it again.
    static void wedgeForTesting();

private:
    bool stillIn(const std::string& screen) const;
    bool tryExit(Exit exit);
    bool finishSomething();
    void tapDesign(float x, float y);
    void pushStraightUp(float x, float y);
    void note(const std::string& step);

    Frames frames_;
    std::string steps_;
};
