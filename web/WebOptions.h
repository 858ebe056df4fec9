#pragma once
// What the page asks of the game, as arguments (the page turns its address's
// query into them): "--script FILE" plays an input script from the data,
// "--fixed" steps one frame of 1/60 s per animation frame instead of
// following the real clock (as the desktop's --fast does), "--seed N" seeds
// the random source, "--log LEVEL" sets the log threshold, "--stats" times
// every frame and logs each screen's frame times when the script ends.

#include <cstdint>
#include <optional>
#include <string>

struct WebOptions {
    std::string scriptPath;
    bool fixedSteps = false;
    std::optional<uint32_t> seed;
    std::string logLevel;
    bool stats = false;

    // False, with `error` set, for an unknown argument or a bad value.
    static bool parse(int argc, char** argv, WebOptions& out, std::string& error);
};
