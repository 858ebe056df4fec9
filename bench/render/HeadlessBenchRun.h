#pragma once
// What the render benches share around their benchmarks: SDL's video started
// on the offscreen driver (unless SDL_VIDEODRIVER says otherwise), then the
// registered benchmarks run, by default three repetitions of each in random
// order so that load changes on a shared machine hit every case alike.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

// Returns false (after a line on stderr) when SDL's video does not start.
// The caller prints its summary and then calls SDL_QuitSubSystem(SDL_INIT_VIDEO).
inline bool runHeadlessBenchmarks(int argc, char** argv) {
    if (!SDL_getenv("SDL_VIDEODRIVER")) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL video does not start: %s\n", SDL_GetError());
        return false;
    }
    std::vector<char*> args(argv, argv + argc);
    bool repetitionsGiven = false;
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).rfind("--benchmark_repetitions", 0) == 0) repetitionsGiven = true;
    static char reps[] = "--benchmark_repetitions=3";
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    static char aggregates[] = "--benchmark_report_aggregates_only=true";
    if (!repetitionsGiven) {
        args.push_back(reps);
        args.push_back(interleave);
        args.push_back(aggregates);
    }
    int n = static_cast<int>(args.size());
    benchmark::Initialize(&n, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return true;
}
