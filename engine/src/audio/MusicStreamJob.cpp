/*
 * Runs the decode loop on a thread holding its own reference to the stream; produce() returning
 * false is the loop's one way out.
 */
#include "audio/MusicStreamJob.h"

#include "audio/MusicStream.h"
#include "audio/StreamDecoder.h"

namespace stage {

MusicStreamJob::MusicStreamJob(std::string path, std::string name, int sampleRate, int channels, bool loop)
    : stream_(std::make_shared<MusicStream>(std::move(name),
                                            std::make_unique<StreamDecoder>(std::move(path), sampleRate, channels),
                                            channels, loop)) {
    thread_ = std::thread([stream = stream_] {
        while (stream->produce()) {
        }
    });
}

MusicStreamJob::~MusicStreamJob() {
    // Must precede the join, which would otherwise wait on a loop that goes on producing.
    stream_->stop();
    thread_.join();
}

}  // namespace stage
