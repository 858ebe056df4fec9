#pragma once
// The command line of the desktop program. `parse` reads every option and
// checks its value before anything starts; a bad one is reported with the
// reason and the program stops with a non-zero status.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Options {
public:
    // No window: the same GL code on SDL's offscreen context.
    bool headless = false;
    // Scripted input (empty: none).
    std::string scriptPath;
    // Where `shot` lines write their PNG files.
    std::string shotDir = ".";
    // At exit, the game's state as JSON (empty: not written).
    std::string stateOut;
    // Stop after this much game time / this many frames (unset: no limit).
    std::optional<double> seconds;
    std::optional<long long> frames;
    // Step fixed 1/60 s frames as fast as possible instead of following the
    // real clock.
    bool fast = false;
    std::string writableDir;
    std::optional<uint32_t> seed;
    // At exit, the frame-time report on standard output.
    bool stats = false;
    // --fill-rates: clear ms, opaque and blended ns per pixel.
    std::optional<std::array<double, 3>> fillRates;
    // Frame size in pixels; 0 × 0 picks the default for the mode.
    int frameWidth = 0;
    int frameHeight = 0;
    // Host stand-in: send ScaleMyView with this value after the first frame.
    std::optional<std::string> banner;
    // Host stand-in: report a rewarded video as ready after the first frame.
    bool adReady = false;
    // After the first frame, replace the running screen with a new one of
    // this class (empty: none).
    std::string screen;
    bool help = false;
    // Check the options, the screen name and the script, then exit.
    bool check = false;

    // False with `error` set when an option is unknown, lacks its value or
    // has a value that does not fit.
    static bool parse(int argc, char** argv, Options& out, std::string& error);
    static std::string helpText();

    // Parses "WxH" (1..8192 each).
    static bool parseFrameSize(const std::string& text, int& width, int& height);
};
