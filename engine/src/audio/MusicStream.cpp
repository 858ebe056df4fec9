/*
 * Streams a sound through a ring of frames: a producer decodes chunks into it with produce() or
 * produceIfRoom(), and read() takes them out for the mixer. One mutex guards the ring and the
 * flags, but decoding runs with it released so that read() need not wait for the codec. rewind()
 * may therefore come in mid-chunk, and a generation number tells decodeChunk() to throw such a
 * chunk away. Every change of state that could end a wait notifies the one condition.
 */
#include "audio/MusicStream.h"

#include <algorithm>
#include <set>

#include "audio/PcmSource.h"
#include "stage/base/Log.h"

namespace stage {

namespace {

const char* const kTag = "AUDIO";

std::atomic<bool> g_held{false};
std::atomic<bool> g_mixerWaits{false};

// Every live stream, so that a release of the hold wakes their producers.
std::mutex g_streamsMutex;
std::set<MusicStream*> g_streams;

}  // namespace

// The ring holds at least one chunk; in a smaller one nextStep() would never find room to decode.
MusicStream::MusicStream(std::string name, std::unique_ptr<PcmSource> source, int channels, bool loop,
                         size_t ringFrames, size_t chunkFrames)
    : name_(std::move(name)),
      source_(std::move(source)),
      channels_(channels),
      loop_(loop),
      ringFrames_(std::max(ringFrames, chunkFrames)),
      chunkFrames_(chunkFrames),
      ring_(ringFrames_ * size_t(channels)) {
    std::lock_guard<std::mutex> lock(g_streamsMutex);
    g_streams.insert(this);
}

// holdAll() walks the set under the same mutex, so it cannot reach a stream that has left it.
MusicStream::~MusicStream() {
    std::lock_guard<std::mutex> lock(g_streamsMutex);
    g_streams.erase(this);
}

void MusicStream::holdAll(bool held) {
    g_held.store(held);
    if (held) return;
    std::lock_guard<std::mutex> lock(g_streamsMutex);
    for (MusicStream* stream : g_streams) {
        // Taking each stream's mutex keeps the wake-up from falling between a producer's test and
        // its sleep. The set's mutex is taken first; locking them the other way round elsewhere
        // could deadlock.
        std::lock_guard<std::mutex> streamLock(stream->mutex_);
        stream->changed_.notify_all();
    }
}

void MusicStream::mixerWaits(bool wait) { g_mixerWaits.store(wait); }

// Call with the mutex held. Stop beats a hold and a hold beats decoding. With chunks of 2048
// frames, room for 2048 decodes and 2047 waits; a pending restart does not ask for room.
MusicStream::Step MusicStream::nextStep() const {
    if (stopping_) return Step::Stop;
    if (g_held.load()) return Step::Wait;
    if (restartSource_ || (!sourceOver_ && room() >= chunkFrames_)) return Step::Decode;
    return Step::Wait;
}

bool MusicStream::produce() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return nextStep() != Step::Wait; });
    if (nextStep() == Step::Stop) return false;
    decodeChunk(lock);
    return true;
}

bool MusicStream::produceIfRoom() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (nextStep() != Step::Decode) return false;
    decodeChunk(lock);
    return true;
}

void MusicStream::stop() {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    changed_.notify_all();
}

// Enters and leaves with the lock held. The source, the chunk and the pass counter are used while
// it is released, so one thread at a time may produce.
void MusicStream::decodeChunk(std::unique_lock<std::mutex>& lock) {
    const uint64_t generation = generation_;
    const bool restart = restartSource_;
    restartSource_ = false;
    lock.unlock();

    const size_t channels = size_t(channels_);
    std::string error;
    bool ok = true;
    bool over = false;
    chunk_.clear();
    if (restart) {
        ok = source_->restart(error);
        framesThisPass_ = 0;
    }
    while (ok && chunk_.size() < chunkFrames_ * channels) {
        const size_t before = chunk_.size();
        // Asks for what the chunk still lacks: 1000 stereo samples in hand are 500 frames, so a
        // chunk of 2048 asks for 1548.
        ok = source_->read(chunk_, chunkFrames_ - chunk_.size() / channels, error);
        if (!ok) break;
        framesThisPass_ += (chunk_.size() - before) / channels;
        if (!source_->atEnd()) continue;
        // A loop goes on from the first frame in the same chunk: no seam.
        // A source with nothing in it ends rather than spinning.
        if (!loop_.load() || framesThisPass_ == 0) {
            over = true;
            break;
        }
        ok = source_->restart(error);
        framesThisPass_ = 0;
    }

    lock.lock();
    // An error met in the discarded chunk goes with it.
    if (generation != generation_) {
        // Rewound meanwhile: this chunk is from before; start the source again.
        restartSource_ = true;
        changed_.notify_all();
        return;
    }
    const size_t frames = std::min(chunk_.size() / channels, room());
    for (size_t f = 0; f < frames; ++f) {
        // Writing starts behind the last unread frame and wraps: in a ring of 8 with head 6 and
        // size 1, frame 1 goes to (6 + 1 + 1) % 8 = 0.
        const size_t at = ((head_ + size_ + f) % ringFrames_) * channels;
        std::copy_n(chunk_.begin() + std::ptrdiff_t(f * channels), channels, ring_.begin() + std::ptrdiff_t(at));
    }
    size_ += frames;
    // Frames decoded before the failure are already in the ring and still play; the stream then
    // ends as if the source were over.
    if (!ok) {
        STAGE_LOGE(kTag, "cannot decode sound file \"%s\": %s", name_.c_str(), error.c_str());
        failed_ = true;
        over = true;
    }
    if (over) sourceOver_ = true;
    changed_.notify_all();
}

size_t MusicStream::read(int16_t* out, size_t frames) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (g_mixerWaits.load()) {
        changed_.wait(lock, [&] { return size_ >= frames || sourceOver_ || stopping_ || g_held.load(); });
    }
    const size_t channels = size_t(channels_);
    // A short ring gives fewer frames than asked and leaves the rest of the output untouched.
    const size_t give = std::min(frames, size_);
    for (size_t f = 0; f < give; ++f) {
        const size_t at = ((head_ + f) % ringFrames_) * channels;
        std::copy_n(ring_.begin() + std::ptrdiff_t(at), channels, out + f * channels);
    }
    head_ = (head_ + give) % ringFrames_;
    size_ -= give;
    if (give > 0) changed_.notify_all();
    return give;
}

bool MusicStream::finished() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // The source being over is not enough: the frames left in the ring have yet to play.
    return sourceOver_ && size_ == 0 && !restartSource_;
}

bool MusicStream::failed() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return failed_;
}

bool MusicStream::ready() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // Less than a chunk of room means that the producer has filled all it will for now.
    return !restartSource_ && (sourceOver_ || room() < chunkFrames_);
}

void MusicStream::waitUntilReady() const {
    std::unique_lock<std::mutex> lock(mutex_);
    // Repeats the test of ready(), which would lock the mutex a second time, and also gives up on
    // a stop.
    changed_.wait(lock, [this] { return stopping_ || (!restartSource_ && (sourceOver_ || room() < chunkFrames_)); });
}

void MusicStream::rewind() {
    std::lock_guard<std::mutex> lock(mutex_);
    // A failed stream stays failed and keeps its state.
    if (failed_) return;
    head_ = size_ = 0;
    sourceOver_ = false;
    restartSource_ = true;
    // Makes a chunk being decoded right now stale, so that frames from before the rewind do not
    // land in the emptied ring.
    ++generation_;
    changed_.notify_all();
}

}  // namespace stage
