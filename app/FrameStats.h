#pragma once
// Frame times of a run: how long each frame spent updating (input, scene
// switch, scheduler and actions) and drawing (building and rasterising the
// frame), in milliseconds, and when the first frame was on screen.

#include <string>
#include <vector>

class FrameStats {
public:
    struct Summary {
        double mean = 0, median = 0, p95 = 0, max = 0;
    };

    void addFrame(double updateMs, double drawMs);
    // Milliseconds from process start (and from main) to the first frame drawn.
    void setFirstFrame(double sinceProcessStartMs, double sinceMainMs);

    size_t frames() const { return update_.size(); }
    // Nearest-rank percentiles; all zero for no samples.
    static Summary summarize(std::vector<double> samples);
    // The report printed by --stats.
    std::string report(int frameWidth, int frameHeight) const;

private:
    std::vector<double> update_;
    std::vector<double> draw_;
    double firstFrameMs_ = -1;
    double firstFrameSinceMainMs_ = -1;
};
