/*
 * Sniffs the start of a file to choose a codec's reader, then hands the path on so that the reader
 * opens the file afresh, and turns down a reader whose stream gives no usable format.
 */
#include "audio/CodecReader.h"

#include <cstdio>
#include <cstring>

#include "audio/AacReader.h"
#include "audio/Mp3Reader.h"
#include "audio/VorbisReader.h"
#include "audio/WavReader.h"

namespace stage {

std::unique_ptr<CodecReader> CodecReader::open(const std::string& path, std::string& error) {
    unsigned char head[12] = {0};
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        error = std::strerror(errno);
        return nullptr;
    }
    const size_t got = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    const auto at = [&](size_t offset, const char* tag) {
        const size_t n = std::strlen(tag);
        // A tag that ends past the bytes read cannot match: WAVE needs 12 of them, so a 10-byte
        // file fails that test even if it starts with RIFF.
        return got >= offset + n && std::memcmp(head + offset, tag, n) == 0;
    };
    std::unique_ptr<CodecReader> reader;
    if (at(0, "RIFF") && at(8, "WAVE"))
        reader = WavReader::open(path, error);
    else if (at(0, "OggS"))
        reader = VorbisReader::open(path, error);
    else if (at(4, "ftyp"))
        reader = AacReader::open(path, error);
    else
        reader = Mp3Reader::open(path, error);
    if (reader && (reader->sampleRate_ <= 0 || reader->channels_ <= 0)) {
        error = "audio stream has no sample rate or channels";
        return nullptr;
    }
    return reader;
}

}  // namespace stage
