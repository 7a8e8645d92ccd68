// Configuration parse: the application's reader against nlohmann/json on the same text, in the
// same run. The counter "fjson_per_nlohmann" is the ratio of their times (below 1: ours is faster).
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "data/FJSON.h"

namespace {

std::string ShippedDocument() {
    std::ifstream file(std::string(APP_ASSET_DIR) + "/config/config.json", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The shipped tables with their rows repeated under new ids until the text holds 10 MB, written one
// row per line as the shipped document is.
const std::string& LargeDocument() {
    static const std::string text = [] {
        const nlohmann::ordered_json shipped = nlohmann::ordered_json::parse(ShippedDocument());
        size_t rowBytes = 0;
        for (const auto& [name, rows] : shipped.items()) rowBytes += rows.dump().size();
        const size_t copies = 10'000'000 / rowBytes + 1;
        std::string out = "{\n";
        bool firstTable = true;
        for (const auto& [name, rows] : shipped.items()) {
            out += firstTable ? "" : ",\n";
            firstTable = false;
            out += "  \"" + name + "\": [";
            bool firstRow = true;
            for (size_t copy = 0; copy < copies; ++copy) {
                for (auto row : rows) {
                    row["id"] = row["id"].get<int>() + static_cast<int>(copy) * 100000;
                    out += firstRow ? "\n    " : ",\n    ";
                    firstRow = false;
                    out += row.dump();
                }
            }
            out += "\n  ]";
        }
        return out + "\n}\n";
    }();
    return text;
}

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Times both readers on the same text in every iteration.
void Compare(benchmark::State& state, const std::string& text) {
    double fjson = 0, nlohmannTime = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        auto ours = FJSON::Deserialize(text);
        auto middle = std::chrono::steady_clock::now();
        auto theirs = nlohmann::json::parse(text);
        auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ours);
        benchmark::DoNotOptimize(theirs);
        fjson += Seconds(middle - start);
        nlohmannTime += Seconds(end - middle);
    }
    state.counters["fjson_per_nlohmann"] = fjson / nlohmannTime;
    state.counters["fjson_MBps"] =
        benchmark::Counter(static_cast<double>(text.size()) * state.iterations() / fjson / 1e6);
    state.counters["nlohmann_MBps"] =
        benchmark::Counter(static_cast<double>(text.size()) * state.iterations() / nlohmannTime / 1e6);
    state.SetBytesProcessed(static_cast<int64_t>(text.size()) * state.iterations() * 2);
}

void BM_ParseShipped(benchmark::State& state) {
    static const std::string text = ShippedDocument();
    Compare(state, text);
}
BENCHMARK(BM_ParseShipped);

void BM_ParseLarge(benchmark::State& state) {
    Compare(state, LargeDocument());
}
BENCHMARK(BM_ParseLarge)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
