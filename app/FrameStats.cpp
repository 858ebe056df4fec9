/*
 * Collects one record per frame and, when asked, turns them into a text report. addFrame only
 * stores; everything else is worked out from the stored frames on each call, so the frames, fill
 * rates, first-frame times and exit lines must be in before report is called. A frame is known by
 * its index in frames_ and a scene by its index in sceneNames_, and every table in the report is
 * keyed by one of the two. sceneChanges splits the run first, steadyFrames takes what is left
 * over, and the per-scene figures rest on that split.
 */
#include "FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numeric>

// Scene names are stored once and frames keep the index. A new name goes at the end, so index
// order is the order of first appearance, which the report's loops over scenes rely on. Indices
// stay valid because names are never removed.
void FrameStats::addFrame(const Frame& frame) {
    auto it = std::find(sceneNames_.begin(), sceneNames_.end(), frame.scene);
    size_t scene = static_cast<size_t>(it - sceneNames_.begin());
    if (it == sceneNames_.end()) sceneNames_.push_back(frame.scene);
    // The values are matched to Stored's fields by position. A field added or moved there must be
    // moved here too: two doubles swapped would still compile.
    frames_.push_back(Stored{frame.updateMs, frame.drawMs, frame.frameMs, frame.drawCalls, frame.blendedPixels,
                             frame.opaquePixels, frame.cleared, frame.residentMB, frame.fileMB, frame.textureMB, scene,
                             frame.leaving, frame.transition, frame.parts});
}

double FrameStats::total(size_t i) const {
    const Stored& f = frames_[i];
    return f.frameMs >= 0 ? f.frameMs : f.updateMs + f.drawMs;
}

void FrameStats::setFirstFrame(double sinceProcessStartMs, double sinceMainMs) {
    firstFrameMs_ = sinceProcessStartMs;
    firstFrameSinceMainMs_ = sinceMainMs;
}

// Walks the run once, one change per pass: back over the frames that were leaving the old scene,
// forward over the transition, then over the new scene's first frames. With A in frames 0-9 (9
// leaving), a transition in 10-39 and B from 40, the second change runs from 9 to 42 with 30
// transition frames, from A to B.
std::vector<FrameStats::SceneChange> FrameStats::sceneChanges() const {
    std::vector<SceneChange> changes;
    const size_t n = frames_.size();
    size_t i = 0;
    while (i < n) {
        // A change begins where the scene drawn changes (or at the start).
        SceneChange c;
        c.firstFrame = i;
        if (i > 0) {
            c.from = sceneNames_[frames_[i - 1].scene];
            // The frames that built the next scene, just before the switch.
            size_t j = i;
            while (j > 0 && frames_[j - 1].leaving && frames_[j - 1].scene == frames_[i - 1].scene) --j;
            c.firstFrame = j;
        }
        // Every frame of a transition, however long, belongs to the change;
        // then the first frames of the scene it brought in.
        size_t k = i;
        while (k < n && frames_[k].transition && frames_[k].scene == frames_[i].scene) ++k;
        c.transitionFrames = k - i;
        // When the run ends inside the transition there is no scene after it. The last frame then
        // stands in, and the change is named after the transition itself.
        const size_t settled = k < n ? k : n - 1;  // the scene after the transition
        c.to = sceneNames_[frames_[settled].scene];
        c.lastFrame = settled;
        if (k < n) {
            // Frame k is already counted, so this adds at most kSettleFrames - 1 more: for k = 40,
            // frames 41 and 42. It stops early at the end of the run, at another scene or at a new
            // transition.
            while (c.lastFrame + 1 < n && c.lastFrame + 1 < k + kSettleFrames &&
                   frames_[c.lastFrame + 1].scene == frames_[k].scene && !frames_[c.lastFrame + 1].transition)
                ++c.lastFrame;
        }
        for (size_t f = c.firstFrame; f <= c.lastFrame; ++f) {
            c.worstUpdateMs = std::max(c.worstUpdateMs, frames_[f].updateMs);
            // The strict comparison keeps the earliest of equally slow frames.
            if (total(f) > c.worstFrameMs) {
                c.worstFrameMs = total(f);
                c.worstFrame = f;
            }
        }
        changes.push_back(c);
        // On to where the scene drawn changes next.
        i = c.lastFrame + 1;
        while (i < n && frames_[i].scene == frames_[i - 1].scene) ++i;
    }
    return changes;
}

// Two changes may share frames, as when a scene is left while still settling. Marking a frame
// twice does no harm, so the ranges need not be disjoint.
std::vector<bool> FrameStats::steadyFrames() const {
    std::vector<bool> steady(frames_.size(), true);
    for (const SceneChange& c : sceneChanges())
        for (size_t k = c.firstFrame; k <= c.lastFrame; ++k) steady[k] = false;
    return steady;
}

// Takes its samples by value because it sorts them; the caller's vector keeps its frame order.
// With ten samples the median is the fifth smallest, not a mean of the middle two, and the p95 is
// the tenth, the same as the max.
FrameStats::Summary FrameStats::summarize(std::vector<double> samples) {
    Summary s;
    if (samples.empty()) return s;
    std::sort(samples.begin(), samples.end());
    const size_t n = samples.size();
    auto rank = [&](double p) {
        size_t r = static_cast<size_t>(std::ceil(p * static_cast<double>(n)));
        // Ranks count from 1, and the clamp keeps them within 1 to n before the index is taken.
        return samples[std::min(n, std::max<size_t>(r, 1)) - 1];
    };
    s.mean = std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(n);
    s.median = rank(0.5);
    s.p95 = rank(0.95);
    s.max = samples.back();
    return s;
}

// Pixels times nanoseconds, divided by 1e6, gives milliseconds: 1,000,000 pixels at 2 ns cost 2
// ms. The result can be 0, so callers check it before dividing by it.
double FrameStats::floorOf(const Stored& f) const {
    return (f.cleared ? rates_.clearMs : 0.0) +
           (f.opaquePixels * rates_.opaqueNsPerPixel + f.blendedPixels * rates_.blendedNsPerPixel) / 1e6;
}

std::string FrameStats::partsOf(size_t i) const {
    const Stored& f = frames_[i];
    const Parts& p = f.parts;
    // Before the finish, the main thread ran for mainCpuMs of the time.
    const double mainMs = total(i) - p.finishMs - p.trimMs;
    // Frame time that falls in neither the update nor the draw: a 17 ms frame with 5 ms of update
    // and 10 ms of draw leaves 2 ms. It is 0 when the frame's whole time was not measured, since
    // the total is then just that sum.
    const double outside = std::max(0.0, total(i) - f.updateMs - f.drawMs);
    char text[460];
    // drawMs includes the finish, warm and trim times, so the submit is what remains after taking
    // them off. The uploads and decodes are listed after the sum, not added to it, because they
    // overlap the update, submit and warm times.
    std::snprintf(text, sizeof text,
                  "update %.2f + submit %.2f + warm %.2f (%d) + finish %.2f + trim %.2f + around them %.2f ms; uploads "
                  "%.2f ms (%d), decodes %.2f ms, main thread off CPU %.2f ms, all threads' CPU %.2f ms, host %.2f ms; "
                  "%d draw calls, fill %.3f Mpx blended + %.3f opaque",
                  f.updateMs, f.drawMs - p.finishMs - p.warmMs - p.trimMs, p.warmMs, p.warmCount, p.finishMs, p.trimMs,
                  outside, p.uploadMs, p.uploadCount, p.decodeMs, std::max(0.0, mainMs - p.mainCpuMs), p.processCpuMs,
                  p.hostMs, f.drawCalls, f.blendedPixels / 1e6, f.opaquePixels / 1e6);
    return text;
}

std::string FrameStats::report(int frameWidth, int frameHeight) const {
    char buf[768];
    std::string out;
    // Arguments pass through C varargs, so a std::string must be given as c_str(). Text beyond the
    // buffer is cut, newline included; a longer line needs a larger buffer.
    auto line = [&](const char* fmt, auto... args) {
        std::snprintf(buf, sizeof buf, fmt, args...);
        out += buf;
    };
    line("stats: frames %zu, frame %dx%d\n", frames(), frameWidth, frameHeight);

    // These cover every frame, scene changes included, unlike the per-scene figures further down.
    // Draw calls are held as doubles so that summarize can take them, hence the %.0f when
    // printing.
    std::vector<double> update, draw, calls, blended, opaque;
    for (const Stored& f : frames_) {
        update.push_back(f.updateMs);
        draw.push_back(f.drawMs);
        calls.push_back(f.drawCalls);
        blended.push_back(f.blendedPixels);
        opaque.push_back(f.opaquePixels);
    }
    const std::pair<const char*, const std::vector<double>*> times[] = {{"update", &update}, {"draw", &draw}};
    for (const auto& row : times) {
        Summary s = summarize(*row.second);
        line("stats: %-6s ms per frame: mean %.3f, median %.3f, p95 %.3f, max %.3f\n", row.first, s.mean, s.median,
             s.p95, s.max);
    }
    Summary c = summarize(calls);
    line("stats: draw calls per frame: median %.0f, p95 %.0f, max %.0f\n", c.median, c.p95, c.max);
    // Fill in frames: 1.00 is every pixel of the frame once.
    const double framePixels = std::max(1.0, static_cast<double>(frameWidth) * frameHeight);
    for (const auto& row : {std::make_pair("blended", &blended), std::make_pair("opaque", &opaque)}) {
        Summary s = summarize(*row.second);
        // For a 480x720 frame, 345,600 pixels, a blended fill of 691,200 prints as 2.00.
        line("stats: %s fill per frame, in frames: median %.2f, p95 %.2f, max %.2f\n", row.first,
             s.median / framePixels, s.p95 / framePixels, s.max / framePixels);
    }

    for (const SceneChange& ch : sceneChanges()) {
        char through[64] = "";
        if (ch.transitionFrames > 0) std::snprintf(through, sizeof through, ", %zu of them the transition's", ch.transitionFrames);
        line("stats: scene change %s -> %s: worst update %.2f ms, worst frame %.2f ms (frames %zu-%zu%s); frame %zu: "
             "%s\n",
             ch.from.empty() ? "(start)" : ch.from.c_str(), ch.to.c_str(), ch.worstUpdateMs, ch.worstFrameMs,
             ch.firstFrame, ch.lastFrame, through, ch.worstFrame, partsOf(ch.worstFrame).c_str());
    }

    // Steady frames per scene, in order of first appearance.
    std::vector<bool> steady = steadyFrames();
    std::vector<size_t> slow;
    for (size_t i = 0; i < frames_.size(); ++i)
        if (steady[i] && total(i) > kSlowFrameMs) slow.push_back(i);
    // Slowest first; equally slow frames stay in run order. The count printed next covers all of
    // them, though only the first kSlowFramesListed are shown.
    std::stable_sort(slow.begin(), slow.end(), [&](size_t a, size_t b) { return total(a) > total(b); });
    if (!slow.empty()) line("stats: steady frames over %.1f ms: %zu\n", kSlowFrameMs, slow.size());
    for (size_t k = 0; k < slow.size() && k < kSlowFramesListed; ++k) {
        const size_t i = slow[k];
        line("stats: slow frame %zu in %s: update %.2f ms, frame %.2f ms: %s\n", i,
             sceneNames_[frames_[i].scene].c_str(), frames_[i].updateMs, total(i), partsOf(i).c_str());
    }
    // Filled in one pass over the steady frames. steadyOfScene keeps frame numbers rather than
    // values, so that later steps can go back to a frame's parts.
    std::map<size_t, std::vector<size_t>> steadyOfScene;
    std::map<size_t, std::vector<double>> perScene, callsPerScene, blendedPerScene, opaquePerScene;
    std::map<size_t, size_t> clearedPerScene;
    for (size_t i = 0; i < frames_.size(); ++i) {
        if (!steady[i]) continue;
        steadyOfScene[frames_[i].scene].push_back(i);
        perScene[frames_[i].scene].push_back(total(i));
        callsPerScene[frames_[i].scene].push_back(frames_[i].drawCalls);
        blendedPerScene[frames_[i].scene].push_back(frames_[i].blendedPixels);
        opaquePerScene[frames_[i].scene].push_back(frames_[i].opaquePixels);
        if (frames_[i].cleared) ++clearedPerScene[frames_[i].scene];
    }
    for (size_t scene = 0; scene < sceneNames_.size(); ++scene) {
        auto it = perScene.find(scene);
        // A scene seen only during changes, such as a short transition, has no steady frames and
        // gets no steady lines. Past this point the sample count is at least 1, so dividing by it
        // is sound.
        if (it == perScene.end()) continue;
        Summary s = summarize(it->second);
        Summary dc = summarize(callsPerScene[scene]);
        Summary b = summarize(blendedPerScene[scene]);
        Summary o = summarize(opaquePerScene[scene]);
        std::string floor;
        if (rates_.given) {
            // What the median frame's own fill costs at the measured rates.
            double cleared = static_cast<double>(clearedPerScene[scene]) / static_cast<double>(it->second.size());
            double floorMs = rates_.clearMs * cleared + (o.median * rates_.opaqueNsPerPixel + b.median * rates_.blendedNsPerPixel) / 1e6;
            // Each frame against the floor of its own fill: a scene whose
            // fill changes (a board opened, a popup dimming the room) has its
            // fuller frames at its p95, which the median's floor would count
            // as slow.
            std::vector<double> ratios;
            // A 6 ms frame whose own floor is 2 ms gives 3. Frames with a floor of 0 have no ratio
            // and are left out.
            for (size_t i : steadyOfScene[scene]) {
                const double own = floorOf(frames_[i]);
                if (own > 0) ratios.push_back(total(i) / own);
            }
            Summary r = summarize(ratios);
            char text[160];
            std::snprintf(text, sizeof text,
                          "; fill floor %.3f ms, median %.2f and p95 %.2f times it; each frame against its own fill's "
                          "floor: median %.2f, p95 %.2f times",
                          floorMs, floorMs > 0 ? s.median / floorMs : 0.0, floorMs > 0 ? s.p95 / floorMs : 0.0,
                          r.median, r.p95);
            floor = text;
        }
        line("stats: steady %s: %zu frames, frame median %.3f ms, p95 %.3f ms, max %.3f ms; blended fill "
             "median %.2f frames; opaque fill median %.2f frames; draw calls median %.0f%s\n",
             sceneNames_[scene].c_str(), it->second.size(), s.median, s.p95, s.max, b.median / framePixels,
             o.median / framePixels, dc.median, floor.c_str());
        // The main thread's own CPU time a frame, beside the frame's wall
        // time: where they part, the thread waited for its core (or for
        // the driver's threads).
        std::vector<double> frameCpu;
        // Unmeasured frames are skipped rather than counted as zero, which would pull the median
        // down.
        for (size_t i : steadyOfScene[scene])
            if (frames_[i].parts.frameCpuMs >= 0) frameCpu.push_back(frames_[i].parts.frameCpuMs);
        if (!frameCpu.empty()) {
            const Summary m = summarize(frameCpu);
            line("stats: steady %s: main thread's CPU a frame median %.3f ms, p95 %.3f ms\n", sceneNames_[scene].c_str(),
                 m.median, m.p95);
        }
        // What the slowest of them spent: those at or over the p95, and the
        // few slowest one by one.
        std::vector<size_t> slowest = steadyOfScene[scene];
        // The descending order is what lets the loop below stop at the first frame under the p95,
        // and the last loop take the slowest from the front.
        std::stable_sort(slowest.begin(), slowest.end(), [&](size_t x, size_t y) { return total(x) > total(y); });
        size_t overP95 = 0;
        Parts sum;
        double updateSum = 0, submitSum = 0, offCpuSum = 0;
        for (size_t i : slowest) {
            // The p95 is itself one of these totals, so at least one frame passes. With 100
            // distinct times it is the 95th smallest, and six frames are averaged.
            if (total(i) < s.p95) break;
            const Parts& p = frames_[i].parts;
            ++overP95;
            updateSum += frames_[i].updateMs;
            submitSum += frames_[i].drawMs - p.finishMs - p.warmMs - p.trimMs;
            sum.trimMs += p.trimMs;
            sum.warmMs += p.warmMs;
            sum.warmCount += p.warmCount;
            sum.uploadMs += p.uploadMs;
            sum.decodeMs += p.decodeMs;
            sum.finishMs += p.finishMs;
            // Clamped per frame, as in partsOf, so a frame whose CPU time exceeds its wall time
            // cannot cancel another's waiting.
            offCpuSum += std::max(0.0, total(i) - p.finishMs - p.trimMs - p.mainCpuMs);
            sum.processCpuMs += p.processCpuMs;
        }
        if (overP95 > 0) {
            const double n = static_cast<double>(overP95);
            line("stats: steady %s, the %zu frames at or over its p95, mean: update %.2f + submit %.2f + warm %.2f + "
                 "finish %.2f + trim %.2f ms; %.2f warm uploads a frame; uploads %.2f ms, decodes %.2f ms, main thread off CPU "
                 "%.2f ms, all threads' CPU %.2f ms\n",
                 sceneNames_[scene].c_str(), overP95, updateSum / n, submitSum / n, sum.warmMs / n, sum.finishMs / n,
                 sum.trimMs / n, sum.warmCount / n, sum.uploadMs / n, sum.decodeMs / n, offCpuSum / n, sum.processCpuMs / n);
        }
        for (size_t k = 0; k < slowest.size() && k < kSlowestPerScene; ++k)
            line("stats: steady %s, slowest frame %zu: %.2f ms: %s\n", sceneNames_[scene].c_str(), slowest[k],
                 total(slowest[k]), partsOf(slowest[k]).c_str());
    }

    // Each scene's highest resident memory, in order of first appearance.
    for (size_t scene = 0; scene < sceneNames_.size(); ++scene) {
        // The frame count is no valid index and means that no frame of this scene has been found
        // yet. All the scene's frames are searched, not just the steady ones, and the earliest of
        // equal peaks is kept.
        size_t peak = frames_.size();
        for (size_t i = 0; i < frames_.size(); ++i)
            if (frames_[i].scene == scene && (peak == frames_.size() || frames_[i].residentMB > frames_[peak].residentMB))
                peak = i;
        // A peak of 0 means memory was not sampled, so the scene gets no line.
        if (peak == frames_.size() || frames_[peak].residentMB <= 0) continue;
        const Stored& f = frames_[peak];
        line("stats: memory %s: peak resident %.1f MB (%.1f MB not file-backed, texture cache %.1f MB) at frame "
             "%zu\n",
             sceneNames_[scene].c_str(), f.residentMB, f.residentMB - f.fileMB, f.textureMB, peak);
    }

    // Stays negative until setFirstFrame is called, and the line is then left out.
    if (firstFrameMs_ >= 0) {
        line("stats: first frame drawn %.1f ms after process start (%.1f ms after main)\n", firstFrameMs_,
             firstFrameSinceMainMs_);
    }
    // Exit lines are stored bare; the prefix and newline are added here.
    for (const std::string& l : exitLines_) out += "stats: " + l + "\n";
    return out;
}
