// Store saves and loads at a large size, each against the plain file operation on the same bytes in
// the same run. "atomic_per_plain" is what the crash-proof write costs over a plain one (target at
// most 1.5). Most of it is the flush to the disk, which a plain write skips: "atomic_per_synced"
// compares with a plain write that is flushed too, leaving the temporary file and the rename.
// "save_per_plain" and "load_per_plain" add turning the record into text and back.
//
// The application's own stores at the sizes of a long-kept app (bench/LargeStores.h): "add_ms" is
// one charge added to an account book of 50,000 on the main thread (the store copied for the writer
// thread, which writes the whole file, as every change does), "on_disk_ms" the time until that file
// is written; "load_ms" and "save_ms" the notebook of 2,000 pages read and written at once; medians
// of the iterations.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "LargeStores.h"
#include "data/FileUtil.h"
#include "data/StoreJson.h"
#include "platform/core/DateTime.h"
#include "platform/services/Application.h"
#include "platform/services/AtomicFile.h"

namespace {

namespace fs = std::filesystem;

struct BenchElement {
    std::string id;
    Vector2Array position;
    float width{0};
    float height{0};
    float rotation{0};
    int layer{0};
    Vector3Array localScale{1, 1, 1};
    std::string word;
    std::vector<Vector2Array> points;
    STORE_FIELDS(id, position, width, height, rotation, layer, localScale, word, points)
};

struct BenchPage {
    int id{0};
    std::string noteName;
    int64_t createTime{0};
    platform::DateTime saved;
    std::vector<std::shared_ptr<BenchElement>> elements;
    STORE_FIELDS(id, noteName, createTime, saved, elements)
};

struct BenchStore {
    std::vector<BenchPage> pages;
    STORE_FIELDS(pages)
};

// Pages of photos, texts and strokes until the text holds 5 MB.
const BenchStore& LargeStore() {
    static const BenchStore store = [] {
        BenchStore s;
        size_t bytes = 0;
        for (int page = 0; bytes < 5'000'000; ++page) {
            BenchPage p;
            p.id = page;
            p.noteName = "page " + std::to_string(page) + " 今天的日记";
            p.createTime = 1'790'000'000'000 + page * 60'000LL;
            p.saved = platform::DateTime::Make(2026, 12, 27, 10, 0, 0, 0, platform::DateTimeKind::Local)
                          .AddMinutes(page);
            for (int e = 0; e < 12; ++e) {
                auto element = std::make_shared<BenchElement>();
                element->id = FileUtil::GenerateGUID();
                element->position = {e * 12.5f, -685.0f - page * 0.1f};
                element->width = 300 + e / 3.0f;
                element->height = 240.25f;
                element->rotation = e * 7.3f;
                element->layer = e;
                element->word = e % 3 == 0 ? "a line of text written on the page" : "";
                for (int k = 0; k < (e % 4 == 1 ? 40 : 0); ++k)
                    element->points.push_back({k * 1.1f, k * -0.7f});
                p.elements.push_back(element);
            }
            s.pages.push_back(std::move(p));
            if (page % 50 == 0) bytes = StoreJson::Write(s).size();
        }
        return s;
    }();
    return store;
}

using bench::BenchFolder;
using bench::MedianMs;
using bench::Seconds;

void PlainWrite(const std::string& path, const std::string& text, bool sync = false) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    for (size_t done = 0; done < text.size();) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    if (sync) ::fsync(fd);
    ::close(fd);
}

std::string PlainRead(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::string text(static_cast<size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    return text;
}

// Times `measured` and then `baseline` in every iteration; reports both medians and their ratio.
template <class Measured, class Baseline>
void Medians(benchmark::State& state, const char* name, const char* ratio, Measured measured,
             Baseline baseline) {
    std::vector<double> ours, plain;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        measured();
        auto t1 = std::chrono::steady_clock::now();
        baseline();
        auto t2 = std::chrono::steady_clock::now();
        ours.push_back(Seconds(t1 - t0));
        plain.push_back(Seconds(t2 - t1));
    }
    double a = MedianMs(ours), b = MedianMs(plain);
    state.counters[name] = a;
    state.counters["plain_ms"] = b;
    state.counters[ratio] = b > 0 ? a / b : 0;
}

void BM_AtomicWrite(benchmark::State& state) {
    BenchFolder folder;
    const std::string text = StoreJson::Write(LargeStore());
    const std::string store = folder.File("BookData.json"), plain = folder.File("plain.json");
    double atomic = 0, unsynced = 0, synced = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        platform::AtomicFile::Write(store, text);
        auto t1 = std::chrono::steady_clock::now();
        PlainWrite(plain, text);
        auto t2 = std::chrono::steady_clock::now();
        PlainWrite(plain, text, true);
        auto t3 = std::chrono::steady_clock::now();
        atomic += Seconds(t1 - t0);
        unsynced += Seconds(t2 - t1);
        synced += Seconds(t3 - t2);
    }
    state.counters["atomic_per_plain"] = atomic / unsynced;
    state.counters["atomic_per_synced"] = atomic / synced;
    state.counters["store_MB"] = static_cast<double>(text.size()) / 1e6;
}
BENCHMARK(BM_AtomicWrite)->Unit(benchmark::kMillisecond);

void BM_SaveStore(benchmark::State& state) {
    BenchFolder folder;
    const BenchStore& store = LargeStore();
    const std::string text = StoreJson::Write(store);
    const std::string plain = folder.File("plain.json");
    Medians(
        state, "save_ms", "save_per_plain", [&] { FileUtil::SaveBookData(store); },
        [&] { PlainWrite(plain, text); });
    state.counters["store_MB"] = static_cast<double>(text.size()) / 1e6;
}
BENCHMARK(BM_SaveStore)->Unit(benchmark::kMillisecond);

void BM_LoadStore(benchmark::State& state) {
    BenchFolder folder;
    const BenchStore& store = LargeStore();
    FileUtil::SaveBookData(store);
    const std::string path = GameConfig::BookDataPath();
    size_t bytes = PlainRead(path).size();
    Medians(
        state, "load_ms", "load_per_plain",
        [&] { benchmark::DoNotOptimize(FileUtil::ReadStore<BenchStore>(path)); },
        [&] { benchmark::DoNotOptimize(PlainRead(path)); });
    state.counters["store_MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_LoadStore)->Unit(benchmark::kMillisecond);

void BM_AddCharge(benchmark::State& state) {
    BenchFolder folder;
    UserChargeData store = bench::LargeStores::Charges();
    store.Save();
    const std::string plain = folder.File("plain.json");
    const std::string text = *platform::AtomicFile::Read(GameConfig::ChargeDataPath());
    const auto date = platform::DateTime::Make(2026, 12, 27, 12, 30, 5, 250, platform::DateTimeKind::Local);
    // As the application writes: the store is copied here and written on the writer thread.
    platform::AtomicFile::SetBackground(true);
    std::vector<double> add, onDisk, plainWrite;
    for (auto _ : state) {
        double a = bench::Time([&] {
            store.AddChargeData("abook_kind_food", "Kind_Food", true, date, 12.5f, 0, "Lunch", 4);
            // Back to 50,000 without a second write.
            store.ChargeDatas.pop_back();
        });
        double flush = bench::Time([] { platform::AtomicFile::Flush(); });
        add.push_back(a);
        onDisk.push_back(a + flush);
        plainWrite.push_back(bench::Time([&] { PlainWrite(plain, text); }));
    }
    platform::AtomicFile::SetBackground(false);
    state.counters["add_ms"] = MedianMs(add);
    state.counters["on_disk_ms"] = MedianMs(onDisk);
    state.counters["plain_ms"] = MedianMs(plainWrite);
    state.counters["add_per_plain"] = MedianMs(add) / MedianMs(plainWrite);
    state.counters["charges"] = static_cast<double>(store.ChargeDatas.size());
    state.counters["store_MB"] = static_cast<double>(text.size()) / 1e6;
}
BENCHMARK(BM_AddCharge)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_SaveNotebook(benchmark::State& state) {
    BenchFolder folder;
    UserBookDatas store = bench::LargeStores::Notebook();
    store.Save();
    const std::string plain = folder.File("plain.json");
    const std::string text = *platform::AtomicFile::Read(GameConfig::BookDataPath());
    Medians(
        state, "save_ms", "save_per_plain", [&] { store.Save(); }, [&] { PlainWrite(plain, text); });
    state.counters["store_MB"] = static_cast<double>(text.size()) / 1e6;
}
BENCHMARK(BM_SaveNotebook)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_LoadNotebook(benchmark::State& state) {
    BenchFolder folder;
    bench::LargeStores::Notebook().Save();
    const std::string path = GameConfig::BookDataPath();
    size_t bytes = PlainRead(path).size();
    size_t pages = 0;
    Medians(
        state, "load_ms", "load_per_plain",
        [&] {
            auto read = FileUtil::ReadStore<UserBookDatas>(path);
            pages = read ? read->BookDatas().front()->userNotepadDatas.size() : 0;
        },
        [&] { benchmark::DoNotOptimize(PlainRead(path)); });
    state.counters["pages"] = static_cast<double>(pages);
    state.counters["store_MB"] = static_cast<double>(bytes) / 1e6;
    state.counters["MBps"] = static_cast<double>(bytes) / 1e3 / state.counters["load_ms"];
}
BENCHMARK(BM_LoadNotebook)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
