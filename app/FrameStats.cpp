#include "FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

void FrameStats::addFrame(double updateMs, double drawMs) {
    update_.push_back(updateMs);
    draw_.push_back(drawMs);
}

void FrameStats::setFirstFrame(double sinceProcessStartMs, double sinceMainMs) {
    firstFrameMs_ = sinceProcessStartMs;
    firstFrameSinceMainMs_ = sinceMainMs;
}

FrameStats::Summary FrameStats::summarize(std::vector<double> samples) {
    Summary s;
    if (samples.empty()) return s;
    std::sort(samples.begin(), samples.end());
    const size_t n = samples.size();
    auto rank = [&](double p) {
        size_t r = static_cast<size_t>(std::ceil(p * static_cast<double>(n)));
        return samples[std::min(n, std::max<size_t>(r, 1)) - 1];
    };
    s.mean = std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(n);
    s.median = rank(0.5);
    s.p95 = rank(0.95);
    s.max = samples.back();
    return s;
}

std::string FrameStats::report(int frameWidth, int frameHeight) const {
    char buf[512];
    std::string out;
    std::snprintf(buf, sizeof buf, "stats: frames %zu, frame %dx%d\n", frames(), frameWidth, frameHeight);
    out += buf;
    const std::pair<const char*, const std::vector<double>*> rows[] = {{"update", &update_}, {"draw", &draw_}};
    for (const auto& row : rows) {
        Summary s = summarize(*row.second);
        std::snprintf(buf, sizeof buf, "stats: %-6s ms per frame: mean %.3f, median %.3f, p95 %.3f, max %.3f\n",
                      row.first, s.mean, s.median, s.p95, s.max);
        out += buf;
    }
    if (firstFrameMs_ >= 0) {
        std::snprintf(buf, sizeof buf, "stats: first frame drawn %.1f ms after process start (%.1f ms after main)\n",
                      firstFrameMs_, firstFrameSinceMainMs_);
        out += buf;
    }
    return out;
}
