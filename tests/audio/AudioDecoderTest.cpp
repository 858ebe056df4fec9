// Decoding every format the game's sounds come in, at the mixer's format.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>
#include <unistd.h>

#include "audio/AudioDecoder.h"
#include "audio/PcmBuffer.h"
#include "stage/base/Log.h"

using stage::AudioDecoder;
using stage::PcmBuffer;

namespace {

const std::string kData = AUDIO_TEST_DATA;

// Decodes a fixture at the mixer's rate and channel count. The file name also serves as the
// buffer's name, which the format test compares; error may be left null when the caller does not
// need the reason.
std::shared_ptr<PcmBuffer> decode(const std::string& name, std::string* error = nullptr) {
    return AudioDecoder::decodeFile(kData + "/" + name, name, 44100, 2, error);
}

int peakOf(const PcmBuffer& pcm, int channel) {
    int best = 0;
    // Samples are interleaved, so channel 0 reads indices 0, 2, 4 and channel 1 reads 1, 3, 5. The
    // fixed step of 2 ties this helper to stereo buffers; an empty buffer gives 0.
    for (size_t i = channel; i < pcm.samples().size(); i += 2) best = std::max(best, std::abs(int(pcm.samples()[i])));
    return best;
}

struct FormatCase {
    const char* file;
    size_t frames;     // expected length at 44.1 kHz
    // A tolerance of 0 demands the exact count, while 128 on 22050 accepts 21922 to 22178.
    size_t tolerance;  // frames either way
    int peak;          // expected peak in each channel; 0: not checked
    const char* why;
};

// Every tone was made at half of full scale: 16384 peak, in both channels for
// the mono ones (the default mono matrix would give 11585).
const FormatCase kFormats[] = {
    {"tone.mp3", 22050, 0, 16384, "LAME header: delay and padding trimmed to the sample"},
    {"tone.m4a", 22050, 0, 16384, "MP4 edit list: AAC priming and padding trimmed"},
    {"tone.ogg", 22050, 0, 16384, "Ogg granule positions: the exact length"},
    {"tone_mono.wav", 11025, 32, 16384, "22.05 kHz PCM resampled to 44.1 kHz"},
    {"voice.mp3", 132300, 2, 0, "22.05 kHz MPEG-2 MP3: trimmed, then resampled"},
    {"voice.m4a", 132300, 2, 0, "22.05 kHz AAC: trimmed, then resampled"},
};

}  // namespace

TEST(AudioDecoder, DecodesEachFormatAtLengthAndFullLevelInBothChannels) {
    for (const FormatCase& c : kFormats) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.why);
        std::string error;
        auto pcm = decode(c.file, &error);
        ASSERT_NE(pcm, nullptr) << error;
        EXPECT_EQ(pcm->sampleRate(), 44100);
        EXPECT_EQ(pcm->channels(), 2);
        EXPECT_EQ(pcm->name(), c.file);
        EXPECT_NEAR(double(pcm->frames()), double(c.frames), double(c.tolerance));
        // The voice files have no expected peak, so only their format and length are checked.
        if (c.peak == 0) continue;
        for (int ch = 0; ch < 2; ++ch) {
            // Twelve percent of 16384 is about 1966, so peaks from 14418 to 18350 pass and a mono
            // tone left at 11585 fails.
            EXPECT_NEAR(peakOf(*pcm, ch), c.peak, c.peak * 0.12) << "channel " << ch;
        }
    }
}

TEST(AudioDecoder, StereoChannelsStayApart) {
    auto pcm = decode("tone_left.wav");
    ASSERT_NE(pcm, nullptr);
    EXPECT_NEAR(peakOf(*pcm, 0), 16384, 200);
    EXPECT_EQ(peakOf(*pcm, 1), 0);
}

TEST(AudioDecoder, MissingOrNonAudioFilesFailWithAReason) {
    const char* files[] = {"corrupt.mp3", "no such file.mp3"};
    for (const char* file : files) {
        SCOPED_TRACE(file);
        std::string error;
        EXPECT_EQ(decode(file, &error), nullptr);
        EXPECT_FALSE(error.empty());
    }
}

// A file cut short still plays what it holds, but says so: its header states
// the full length.
TEST(AudioDecoder, ADecodeThatEndsEarlyIsLogged) {
    std::ifstream in(kData + "/voice.mp3", std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // An unread fixture would leave the vector empty, and halving it would test an empty file
    // instead of a truncated one.
    ASSERT_GT(bytes.size(), 1000u);
    const std::string cut = (std::filesystem::temp_directory_path() / "stage-audio-cut-voice.mp3").string();
    // The temporary stream is destroyed at the end of this statement, so the half file is flushed
    // and closed before the decoder opens it.
    std::ofstream(cut, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size() / 2));
    stage::LogCapture log;
    auto pcm = AudioDecoder::decodeFile(cut, "cut.mp3", 44100, 2, nullptr);
    ASSERT_NE(pcm, nullptr);
    // The limit is 99225 frames. Half the bytes should hold roughly 66150, which leaves room for
    // headers and uneven frame sizes.
    EXPECT_LT(pcm->frames(), 132300u * 3 / 4);
    EXPECT_TRUE(log.containsFragment("ends early")) << "cut in half";
    // Without this, the line logged for the cut file would still match and fail the check on the
    // whole one.
    log.clear();
    ASSERT_NE(decode("voice.mp3"), nullptr);
    EXPECT_FALSE(log.containsFragment("ends early")) << "the whole file";
    std::filesystem::remove(cut);
}

// The MP4 sample table is read by hand: a file cut anywhere, or with any
// byte of its movie box changed, must fail with a reason or play at most
// what it holds, never read outside the file (the sanitizer build checks).
TEST(AudioDecoder, DamagedMp4FilesFailWithAReasonOrPlayWhatTheyHold) {
    std::ifstream in(kData + "/tone.m4a", std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string moov = "moov";
    const size_t moovAt = std::string(bytes.begin(), bytes.end()).find(moov);
    ASSERT_NE(moovAt, std::string::npos);
    const std::string path =
        (std::filesystem::temp_directory_path() / ("stage-audio-damaged-" + std::to_string(::getpid()) + ".m4a"))
            .string();
    stage::LogCapture quiet;
    const auto check = [&](const std::vector<char>& file, const std::string& what) {
        std::ofstream(path, std::ios::binary | std::ios::trunc).write(file.data(), std::streamsize(file.size()));
        std::string error;
        auto pcm = AudioDecoder::decodeFile(path, "damaged.m4a", 44100, 2, &error);
        if (pcm) {
            EXPECT_LE(pcm->frames(), 22050u + 2048u) << what;
        } else {
            EXPECT_FALSE(error.empty()) << what;
        }
    };
    for (size_t cut = 0; cut < bytes.size(); cut += 7)
        check(std::vector<char>(bytes.begin(), bytes.begin() + std::ptrdiff_t(cut)), "cut at " + std::to_string(cut));
    for (size_t at = moovAt - 4; at < bytes.size(); ++at) {
        for (char value : {char(0xff), char(0x00), char(0x7f)}) {
            std::vector<char> file = bytes;
            file[at] = value;
            check(file, "byte " + std::to_string(at) + " set to " + std::to_string(int(value)));
        }
    }
    std::filesystem::remove(path);
}
