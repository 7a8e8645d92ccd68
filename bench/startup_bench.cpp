// Start-up as a user meets it: the app started headless with a new data folder, through the
// loading screen to the first frame of the main scene, then quit. "start_ms" is the median of
// whole process runs, "bare_ms" the same program started only to print its usage (loading its
// libraries), "start_per_bare" their ratio. BM_DecodeShippedPngs decodes every PNG the build
// made, one after the other, in this process: "decode_ms" is the share of the start spent there
// when nothing decodes in parallel.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "platform/assets/AssetReader.h"
#include "platform/render/ImageCodec.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The exit status of the program run with `args`, its output thrown away; -1 when it did not run.
int Run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int status = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void BM_StartToMainScene(benchmark::State& state) {
    bench::BenchFolder folder;
    const std::string script = folder.File("start.script");
    std::ofstream(script) << "clock 2026-12-27 09:00\nwaitfor Canvas/Always/FunctionButtonPanel 15\nquit\n";
    std::vector<double> start, bare;
    int run = 0;
    for (auto _ : state) {
        const std::string data = folder.File("data" + std::to_string(run++));
        int status = 0;
        start.push_back(bench::Time([&] {
            status = Run({APP_EXECUTABLE, "--headless", "--script", script, "--data-dir", data});
        }));
        if (status != 0) {
            state.SkipWithError("the app did not reach the main scene");
            break;
        }
        bare.push_back(bench::Time([&] { Run({APP_EXECUTABLE, "--help"}); }));
    }
    state.counters["start_ms"] = bench::MedianMs(start);
    state.counters["bare_ms"] = bench::MedianMs(bare);
    state.counters["start_per_bare"] = bench::MedianMs(start) / bench::MedianMs(bare);
}
BENCHMARK(BM_StartToMainScene)->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_DecodeShippedPngs(benchmark::State& state) {
    std::vector<std::vector<uint8_t>> files;
    for (const auto& entry : fs::recursive_directory_iterator(APP_GENERATED_DIR))
        if (entry.path().extension() == ".png")
            if (auto bytes = platform::AssetReader::ReadFile(entry.path().string())) files.push_back(*bytes);
    std::vector<double> decode;
    size_t pixels = 0;
    for (auto _ : state) {
        pixels = 0;
        decode.push_back(bench::Time([&] {
            for (const auto& bytes : files)
                if (auto texture = platform::ImageCodec::Decode(bytes))
                    pixels += static_cast<size_t>(texture->width()) * texture->height();
        }));
    }
    state.counters["decode_ms"] = bench::MedianMs(decode);
    state.counters["files"] = static_cast<double>(files.size());
    state.counters["Mpixels"] = static_cast<double>(pixels) / 1e6;
}
BENCHMARK(BM_DecodeShippedPngs)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
