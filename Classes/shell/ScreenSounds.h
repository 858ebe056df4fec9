#pragma once
// The effects and voice lines each screen plays, so that they can be decoded
// in the background before their first play (ScreenRoutes warms them): those
// it plays first (what its build plays untouched, in that order, then what
// the first touches play: the opening's blanket and lamp, the first dress)
// and those it plays later while it runs, each in the order a child meets
// them. The effects budget keeps what fits
// from the front of the list; a sound missing here, or beyond what fits, is
// decoded when it is played, as before.

#include <string>
#include <vector>

class ScreenSounds {
public:
    // Empty for a screen not listed.
    static const std::vector<std::string>& atStart(const std::string& className);
    static const std::vector<std::string>& later(const std::string& className);
};
