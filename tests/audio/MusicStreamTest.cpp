// The music stream's ring, fed by a made-up source a chunk at a time from
// the test's own thread: what the mixer reads, frame by frame, across loop
// seams, a ring run dry, a rewind, the end and a failing source.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "audio/MusicStream.h"
#include "audio/PcmSource.h"
#include "stage/base/Log.h"

using stage::MusicStream;

namespace {

constexpr int kChannels = 2;

// `frames` frames whose left sample is the frame's number and right one its
// negative; fails at the first read from `failAt` on when set.
class CountingSource : public stage::PcmSource {
public:
    explicit CountingSource(size_t frames, long failAt = -1) : frames_(frames), failAt_(failAt) {}
    bool read(std::vector<int16_t>& out, size_t frames, std::string& error) override {
        if (failAt_ >= 0 && next_ >= size_t(failAt_)) {
            error = "damaged";
            return false;
        }
        const size_t last = failAt_ >= 0 ? std::min(frames_, size_t(failAt_)) : frames_;
        for (size_t i = 0; i < frames && next_ < last; ++i, ++next_) {
            out.push_back(int16_t(next_));
            out.push_back(int16_t(-int(next_)));
        }
        return true;
    }
    bool atEnd() const override { return next_ >= frames_; }
    bool restart(std::string&) override {
        next_ = 0;
        ++restarts;
        return true;
    }
    int restarts = 0;

private:
    size_t frames_;
    long failAt_;
    size_t next_ = 0;
};

struct Stream {
    CountingSource* source;
    std::unique_ptr<MusicStream> stream;
};

// A ring of 64 frames filled 16 at a time.
Stream makeStream(size_t frames, bool loop, long failAt = -1) {
    auto source = std::make_unique<CountingSource>(frames, failAt);
    CountingSource* raw = source.get();
    return {raw, std::make_unique<MusicStream>("track.mp3", std::move(source), kChannels, loop, 64, 16)};
}

// Reads `frames` frames in buffers of `buffer`, filling the ring before
// each; returns the left samples read (a gap reads as nothing).
std::vector<int> play(MusicStream& stream, size_t frames, size_t buffer, bool fill = true) {
    std::vector<int> left;
    std::vector<int16_t> out(buffer * kChannels);
    while (left.size() < frames) {
        while (fill && stream.produceIfRoom()) {
        }
        const size_t got = stream.read(out.data(), std::min(buffer, frames - left.size()));
        for (size_t f = 0; f < got; ++f) {
            left.push_back(out[f * 2]);
            EXPECT_EQ(out[f * 2 + 1], -out[f * 2]) << "channels stay paired";
        }
        if (got == 0) break;
    }
    return left;
}

std::vector<int> counting(size_t from, size_t to) {
    std::vector<int> v;
    for (size_t i = from; i < to; ++i) v.push_back(int(i));
    return v;
}

}  // namespace

TEST(MusicStream, ALoopGoesOnFromItsFirstFrameWithNoSeamAndTheRingNeverGrows) {
    // 37 frames: passes end in the middle of chunks and of buffers.
    Stream s = makeStream(37, true);
    std::vector<int> heard = play(*s.stream, 37 * 3, 10);
    std::vector<int> expected;
    for (int pass = 0; pass < 3; ++pass) {
        const std::vector<int> one = counting(0, 37);
        expected.insert(expected.end(), one.begin(), one.end());
    }
    EXPECT_EQ(heard, expected);
    EXPECT_FALSE(s.stream->finished());
    // Full, it decodes nothing more until the mixer takes some.
    while (s.stream->produceIfRoom()) {
    }
    EXPECT_TRUE(s.stream->ready());
    EXPECT_FALSE(s.stream->produceIfRoom());
}

TEST(MusicStream, ATrackPlayedOnceEndsAfterItsLastFrame) {
    Stream s = makeStream(50, false);
    EXPECT_EQ(play(*s.stream, 80, 16), counting(0, 50));
    EXPECT_TRUE(s.stream->finished());
    EXPECT_FALSE(s.stream->failed());
    EXPECT_EQ(s.source->restarts, 0);
}

TEST(MusicStream, ARingRunDryLeavesAGapAndTheTrackGoesOnWhereItWas) {
    Stream s = makeStream(200, false);
    s.stream->produceIfRoom();  // one chunk: 16 frames
    std::vector<int16_t> out(24 * kChannels);
    EXPECT_EQ(s.stream->read(out.data(), 24), 16u) << "the rest of the buffer is a gap";
    EXPECT_EQ(s.stream->read(out.data(), 24), 0u);
    EXPECT_FALSE(s.stream->finished()) << "dry is not over";
    EXPECT_EQ(play(*s.stream, 20, 10), counting(16, 36)) << "no frame skipped";
}

TEST(MusicStream, ARewindStartsAgainFromTheFirstFrameAndDropsWhatWasRingedBefore) {
    Stream s = makeStream(300, false);
    EXPECT_EQ(play(*s.stream, 40, 8), counting(0, 40));
    s.stream->rewind();
    EXPECT_FALSE(s.stream->ready());
    std::vector<int16_t> out(8 * kChannels);
    EXPECT_EQ(s.stream->read(out.data(), 8), 0u) << "nothing from before the rewind";
    EXPECT_EQ(play(*s.stream, 40, 8), counting(0, 40));
    EXPECT_EQ(s.source->restarts, 1);

    // A track over (ring drained) plays again after a rewind.
    Stream once = makeStream(20, false);
    play(*once.stream, 20, 8);
    ASSERT_TRUE(once.stream->finished());
    once.stream->rewind();
    EXPECT_FALSE(once.stream->finished());
    EXPECT_EQ(play(*once.stream, 20, 8), counting(0, 20));
}

TEST(MusicStream, AFailingSourceLogsOnceAndEndsAfterWhatItGave) {
    stage::LogCapture log;
    Stream s = makeStream(500, true, 40);
    EXPECT_EQ(play(*s.stream, 100, 8), counting(0, 40)) << "what came before the failure plays";
    EXPECT_TRUE(s.stream->failed());
    EXPECT_TRUE(s.stream->finished());
    EXPECT_FALSE(s.stream->produceIfRoom());
    s.stream->rewind();  // a failed track is not tried again
    EXPECT_FALSE(s.stream->produceIfRoom());
    int lines = 0;
    for (const auto& line : log.lines())
        if (line.priority == stage::LogPriority::Error && line.text.find("track.mp3") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);

    // An empty looping source ends instead of spinning.
    Stream empty = makeStream(0, true);
    EXPECT_TRUE(play(*empty.stream, 10, 8).empty());
    EXPECT_TRUE(empty.stream->finished());
}
