#include "stage/render/AlphaCoverage.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace stage {

AlphaCoverage AlphaCoverage::analyse(const uint8_t* rgba, int width, int height) {
    AlphaCoverage c;
    if (!rgba || width <= 0 || height <= 0) return c;
    c.known_ = true;
    c.width_ = width;
    c.height_ = height;
    // Per row: the visible span, and the longest run of opaque pixels [start, end).
    struct Run {
        int start, end;
    };
    std::vector<Run> opaqueRuns(static_cast<size_t>(height));
    int minX = width, maxX = -1, minY = height, maxY = -1;
    for (int y = 0; y < height; ++y) {
        const uint8_t* a = rgba + static_cast<size_t>(y) * width * 4 + 3;
        int first = -1, last = -1;
        Run best{0, 0};
        int runStart = -1;
        for (int x = 0; x < width; ++x) {
            uint8_t alpha = a[static_cast<size_t>(x) * 4];
            if (alpha != 0) {
                if (first < 0) first = x;
                last = x;
            }
            if (alpha == 255) {
                if (runStart < 0) runStart = x;
            } else if (runStart >= 0) {
                if (x - runStart > best.end - best.start) best = Run{runStart, x};
                runStart = -1;
            }
        }
        if (runStart >= 0 && width - runStart > best.end - best.start) best = Run{runStart, width};
        opaqueRuns[static_cast<size_t>(y)] = best;
        if (first >= 0) {
            minX = std::min(minX, first);
            maxX = std::max(maxX, last);
            minY = std::min(minY, y);
            maxY = y;
        }
    }
    if (maxX >= 0) c.visible_ = PixelRect{minX, minY, maxX - minX + 1, maxY - minY + 1};
    // The largest rectangle fitting every run of a band of rows: from each
    // first row, narrow the span row by row; stop once the span can no
    // longer beat the best found over all the rows left.
    long long bestArea = 0;
    for (int y0 = 0; y0 < height; ++y0) {
        int left = opaqueRuns[static_cast<size_t>(y0)].start, right = opaqueRuns[static_cast<size_t>(y0)].end;
        for (int y1 = y0; y1 < height && right > left; ++y1) {
            const Run& r = opaqueRuns[static_cast<size_t>(y1)];
            left = std::max(left, r.start);
            right = std::min(right, r.end);
            if (right <= left) break;
            long long area = static_cast<long long>(right - left) * (y1 - y0 + 1);
            if (area > bestArea) {
                bestArea = area;
                c.opaque_ = PixelRect{left, y0, right - left, y1 - y0 + 1};
            }
            if (static_cast<long long>(right - left) * (height - y0) <= bestArea) break;
        }
    }
    return c;
}

}  // namespace stage
