#pragma once
// Seeded random play over the game's screens, through the same entry points
// a phone's host calls: taps, drags, one to five fingers (and touches in any
// order: lifted twice, moved before they are down, far off the screen), the
// back key, background and foreground, the host's callbacks with hostile
// strings, and the GL context recreated. Each screen of the screen directory
// (or the ones asked for) is shown and then played for a number of events,
// in runs of 400 events; the screen is shown again before each run (and a
// room as soon as the run has left it, so that each run plays in it). After
// each run in a room, the room must still be left: a finisher (SoakFinisher)
// takes its exits in turn (next, home, back; the drawing board home, back).
// A room it cannot leave is wedged: the run is reported with the seed and
// the command that replays it, and the soak fails. The same seed and options
// always give the same run.

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

class HostStandIn;

class SoakPlayer {
public:
    struct Options {
        std::string program = "clinic_soak";  // named in a replay command
        uint32_t seed = 1;
        long long eventsPerScreen = 3000;
        std::vector<std::string> screens;  // empty: every screen
        int width = 320, height = 480;
        // Drops the GL context and makes a new one, as a phone does when the
        // app's surface comes back; the game is then told (nativeInit).
        std::function<void()> recreateContext;
    };
    struct Totals {
        int screens = 0;
        long long events = 0;
        long long frames = 0;
        int finishes = 0;  // rooms left by the finisher
        int wedged = 0;    // rooms the finisher could not leave
    };

    SoakPlayer(const Options& options, HostStandIn& host);

    // Plays every chosen screen in turn (the game must be launched). Each
    // screen's progress is printed on standard output.
    Totals run();

    // The event being played, for a crash report: set before each event.
    static const char* currentEvent();

private:
    void playScreen(const std::string& screen);
    // The finisher after the run of events [first, last] in a room.
    void finishRoom(long long first, long long last);
    void playOneEvent();
    void frame();
    void frames(int count);
    void describe(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // Random choices.
    int below(int n);
    bool chance(int percent);
    float coordinate(int extent);

    // Touches.
    int freeFinger();
    void fingerDown(int id, float x, float y);
    void moveDown();
    void fingerUp(int id);
    void cancelAll();
    void tap();
    void drag();
    void severalFingers();
    void disorderedTouch();
    void hostCallback();
    void backgroundAndBack();
    void recreateContext();

    Options options_;
    HostStandIn& host_;
    std::mt19937 rng_;
    std::string screen_;
    long long event_ = 0;
    int runsFinished_ = 0;  // in the screen being played
    Totals totals_;
    struct Finger {
        int id;
        float x, y;
    };
    std::vector<Finger> down_;
};
