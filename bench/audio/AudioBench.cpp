// Audio engine costs:
//   decode of a three-second voice line (mp3, m4a)           target < 20 ms
//   first play of an effect already decoded into the cache   target < 1 ms
//   mixing eight looping effects and the music               target < 2 % of one core

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <chrono>
#include <string>
#include <thread>

#include "audio/AudioDecoder.h"
#include "audio/PcmBuffer.h"
#include "stage/audio/AudioEngine.h"
#include "stage/base/Log.h"
#include "stage/platform/FileUtils.h"
#include "stage/testing/AudioEngineProbe.h"

using stage::AudioEngine;

namespace {

const std::string kData = AUDIO_TEST_DATA;

AudioEngine& openEngine(const char* driver) {
    AudioEngine::end();
    stage::setLogThreshold(stage::LogPriority::Warn);
    setenv("SDL_AUDIODRIVER", driver, 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    stage::FileUtils::getInstance()->setSearchPaths({kData});
    return *AudioEngine::getInstance();
}

double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

void BM_DecodeVoiceLine(benchmark::State& state, const char* file) {
    const std::string path = kData + "/" + file;
    double seconds = 0;
    for (auto _ : state) {
        auto pcm = stage::AudioDecoder::decodeFile(path, file, 44100, 2, nullptr);
        if (!pcm) {
            state.SkipWithError("decode failed");
            return;
        }
        seconds = pcm->seconds();
        benchmark::DoNotOptimize(pcm->samples().data());
    }
    state.counters["audio_s"] = seconds;
}
BENCHMARK_CAPTURE(BM_DecodeVoiceLine, mp3, "voice.mp3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodeVoiceLine, m4a, "voice.m4a")->Unit(benchmark::kMillisecond);

// The effect is decoded and cached beforehand; what is timed is the play call
// itself, the first one for that PCM (the mixer's chunk is made then).
void BM_FirstPlayOfCachedEffect(benchmark::State& state) {
    AudioEngine& a = openEngine("dummy");
    for (auto _ : state) {
        state.PauseTiming();
        a.unloadEffect("voice.mp3");
        a.preloadEffect("voice.mp3");
        stage::testing::AudioEngineProbe::clearHistory();
        state.ResumeTiming();
        benchmark::DoNotOptimize(a.playEffect("voice.mp3"));
        state.PauseTiming();
        a.stopAllEffects();
        state.ResumeTiming();
    }
    AudioEngine::end();
}
// Each iteration decodes untimed, so the count is fixed rather than left to
// the library, which would run until the microseconds timed add up.
BENCHMARK(BM_FirstPlayOfCachedEffect)->Iterations(300)->Unit(benchmark::kMicrosecond);

// The disk driver mixes as fast as it can into /dev/null, so the process's
// CPU time (this thread only sleeps) over the audio mixed is the mixer's cost
// per second of sound. Reported time: CPU seconds per second of audio.
void BM_MixerCpuEightEffectsAndMusic(benchmark::State& state) {
    AudioEngine& a = openEngine("disk");
    a.playBackgroundMusic("music.mp3", true);
    const char* effects[] = {"voice.mp3", "voice.m4a", "tone.mp3", "tone.m4a",
                             "tone_mono.wav", "tone.ogg", "tone_left.wav", "voice.mp3"};
    for (const char* f : effects) a.playEffect(f, true);
    const uint64_t second = uint64_t(a.sampleRate());
    double totalCpu = 0, totalAudio = 0;
    for (auto _ : state) {
        uint64_t start = a.framesMixed();
        double cpu0 = processCpuSeconds();
        while (a.framesMixed() < start + second) std::this_thread::sleep_for(std::chrono::microseconds(500));
        double cpu = processCpuSeconds() - cpu0;
        state.SetIterationTime(cpu);
        totalCpu += cpu;
        totalAudio += double(a.framesMixed() - start) / a.sampleRate();
    }
    // CPU time over audio time: the share of one core that real-time playback takes.
    state.counters["core_percent"] = totalAudio > 0 ? 100.0 * totalCpu / totalAudio : 0.0;
    AudioEngine::end();
}
BENCHMARK(BM_MixerCpuEightEffectsAndMusic)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
