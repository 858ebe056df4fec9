#pragma once
// Decodes one music track on a thread of its own, so that starting a track
// costs the caller nothing; the result is handed over through a DecodedSound.

#include <memory>
#include <string>
#include <thread>

#include "audio/DecodedSound.h"

namespace stage {

class MusicDecodeJob {
public:
    // Starts decoding `path` (known as `name`) to the mixer's format at once.
    MusicDecodeJob(std::string path, std::string name, int sampleRate, int channels);
    // Waits for the decode to end (a held one is let go at once).
    ~MusicDecodeJob();
    MusicDecodeJob(const MusicDecodeJob&) = delete;
    MusicDecodeJob& operator=(const MusicDecodeJob&) = delete;

    const std::shared_ptr<DecodedSound>& result() const { return result_; }

    // While held, every decode that ends waits before it hands its PCM over,
    // so that a test can start a track whose decode is still running.
    static void holdAll();
    static void releaseAll();

private:
    void run(const std::string& path, int sampleRate, int channels);

    std::shared_ptr<DecodedSound> result_;
    bool abandoned_ = false;  // guarded by the hold's mutex
    std::thread thread_;
};

}  // namespace stage
