#pragma once
// One music track streamed through a ring of PCM: a producer (the track's
// decode thread, or a test) decodes it a chunk at a time ahead of the
// mixer, which takes what it needs each buffer. A looping track starts its
// source again at its end, so that the seam falls between two samples of
// the ring. Only the ring is held: a few hundred milliseconds of sound.
//
// The producer never waits for the mixer beyond a full ring; the mixer
// never waits for the producer (a ring run dry leaves a gap and the track
// goes on from where it was), unless told to for tests (mixerWaits): SDL's
// disk driver mixes many times faster than real time.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace stage {

class PcmSource;

class MusicStream {
public:
    // About 370 ms at 44.1 kHz, decoded 93 ms at a time.
    static constexpr size_t kRingFrames = 16384;
    static constexpr size_t kChunkFrames = 4096;

    MusicStream(std::string name, std::unique_ptr<PcmSource> source, int channels, bool loop,
                size_t ringFrames = kRingFrames, size_t chunkFrames = kChunkFrames);
    ~MusicStream();
    MusicStream(const MusicStream&) = delete;
    MusicStream& operator=(const MusicStream&) = delete;

    const std::string& name() const { return name_; }
    bool loops() const { return loop_.load(); }
    // Takes effect at the source's next end; a track already over needs a rewind.
    void setLoop(bool loop) { loop_.store(loop); }

    // --- Producer --------------------------------------------------------
    // Waits until there is room for a chunk (or a rewind to do), then
    // decodes one into the ring. False once stopped: the producer is done.
    bool produce();
    // Decodes one chunk if there is room for it, without waiting; false
    // when there was nothing to do (the ring full, the track over).
    bool produceIfRoom();
    // Ends produce() for good.
    void stop();

    // --- Mixer ------------------------------------------------------------
    // Copies up to `frames` frames into `out` (interleaved) and returns how
    // many; fewer when the ring runs dry (a gap) or the track ends.
    size_t read(int16_t* out, size_t frames);
    // The source is over (ended, or failed) and the ring is empty.
    bool finished() const;
    bool failed() const;
    // The ring is full or the source is over: the first buffer can be mixed.
    bool ready() const;
    void waitUntilReady() const;
    // From the next read on the track starts again from its first frame.
    void rewind();

    // While held, no stream produces: a test can start a track whose first
    // chunk is not there yet.
    static void holdAll(bool held);
    // While set, read() waits for the producer instead of leaving a gap
    // (never while the stream is held or its source is over).
    static void mixerWaits(bool wait);

private:
    enum class Step { Wait, Decode, Stop };
    // With mutex_ held.
    Step nextStep() const;
    size_t room() const { return ringFrames_ - size_; }
    // One chunk, with mutex_ held on entry and exit (released while decoding).
    void decodeChunk(std::unique_lock<std::mutex>& lock);

    std::string name_;
    std::unique_ptr<PcmSource> source_;
    int channels_;
    std::atomic<bool> loop_;
    size_t ringFrames_;
    size_t chunkFrames_;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<int16_t> ring_;
    size_t head_ = 0;  // frame read next
    size_t size_ = 0;  // frames in the ring
    bool sourceOver_ = false;
    bool failed_ = false;
    bool restartSource_ = false;  // the source is past its start
    bool stopping_ = false;
    uint64_t generation_ = 0;     // counts rewinds, so that a chunk decoded across one is dropped
    size_t framesThisPass_ = 0;   // a looping source that gives nothing must not spin
    std::vector<int16_t> chunk_;  // decoded outside the lock
};

}  // namespace stage
