#pragma once
// Streams one music track on a thread of its own: the thread decodes the
// track into its MusicStream a chunk at a time, keeping the ring full ahead
// of the mixer, until the job ends.

#include <memory>
#include <string>
#include <thread>

namespace stage {

class MusicStream;

class MusicStreamJob {
public:
    // Starts streaming `path` (known as `name`) at the mixer's format at once.
    MusicStreamJob(std::string path, std::string name, int sampleRate, int channels, bool loop);
    // Stops the thread (after the chunk it decodes, if any).
    ~MusicStreamJob();
    MusicStreamJob(const MusicStreamJob&) = delete;
    MusicStreamJob& operator=(const MusicStreamJob&) = delete;

    const std::shared_ptr<MusicStream>& stream() const { return stream_; }

private:
    std::shared_ptr<MusicStream> stream_;
    std::thread thread_;
};

}  // namespace stage
