#pragma once
// Frame times in the page, by screen: each frame's time from the start of
// the game's frame until WebGL has finished it, filed under the scene that
// ran it. Frames of a scene change (the last of the scene going out, a
// transition's, and the first three of the scene coming in) are filed under
// the change; the others are the screen's steady frames. The report is one
// log line per screen and one per change, as the desktop's --stats names
// them.

#include <map>
#include <string>
#include <vector>

class WebFrameStats {
public:
    // Call around every frame.
    void beginFrame();
    void endFrame();
    // One line per screen (frames, median, p95, worst) and one per scene
    // change (its worst frame).
    std::vector<std::string> report() const;

private:
    double startMs_ = 0;
    std::string lastScene_;
    // The change under way: from which screen, its worst frame so far, and
    // how many frames the new screen has run alone.
    bool inChange_ = false;
    std::string changeFrom_;
    double changeWorst_ = 0;
    int quietFrames_ = 0;
    std::map<std::string, std::vector<double>> steady_;
    std::vector<std::pair<std::string, double>> changes_;  // "A -> B", worst frame
};
