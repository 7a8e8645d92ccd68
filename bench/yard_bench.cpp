// The yard's start after a long absence: the minute clock's first pass replays just under two days
// of minutes (2,879 passes over 6 animals), sending every animal out on the way, each departure
// writing the yard store. "catchup_ms" is the whole start (goal: under 100 ms); "per_store_write"
// compares it with one write of the same store measured in the same run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "data/ConfigManager.h"
#include "data/FileUtil.h"
#include "data/GameConfig.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/services/Application.h"
#include "profile/UserInfoManager.h"
#include "yard/AchievementManager.h"
#include "yard/YardManager.h"

namespace {

namespace fs = std::filesystem;
using platform::DateTime;

// Six animals, each with four out times a day that always win, all unlocked for new profiles.
std::string Config() {
    std::string animals;
    for (int id = 1; id <= 6; ++id) {
        // The offsets keep every hour within a day: id 1 goes out at 1:10, 7:20, 13:30 and 18:40,
        // id 6 at 6:10, 12:20, 18:30 and 23:40.
        std::string times = std::to_string(id) + ":10," + std::to_string(id + 6) + ":20," +
                            std::to_string(id + 12) + ":30," + std::to_string(id + 17) + ":40";
        animals += (id > 1 ? "," : "") + std::string(R"({"id":)") + std::to_string(id) + R"(,"outTime":")" +
                   times +
                   R"(","outRate":"1,1,1,1","duration":"30,60","award":"1","awardRate":"1","unlock":1})";
    }
    // The outer object stays open here; each table below adds its own leading comma, and the
    // return closes it.
    std::string text = R"({"DataYardScene":[{"id":1,"unlock":1}],"DataYardAnimal":[)" + animals + "]";
    for (const char* table :
         {"DataSystemKind",   "DataCreateKind",    "DataCurrency",    "DataBookCover",  "DataNote",
          "DataNoteBg",       "DataTextColor",     "DataLineItem",    "DataTapeItem",   "DataPenItem",
          "DataAccountCover", "DataTagItem",       "DataAchievement", "DataPhotoFrame", "DataPhotoShape",
          "DataPhotoFilter",  "DataYardItem",      "DataAward",       "DataGacha",      "DataPetPack",
          "DataStore",        "DataInventoryItem", "DataLogin",       "DataTimeEvent",  "DataTimeEventItem"})
        text += std::string(",\"") + table + "\":[]";
    return text + "}";
}

double Milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void BM_YardStartAfterTwoDays(benchmark::State& state) {
    // The process id in the name keeps two runs at the same time out of each other's stores.
    fs::path folder = fs::temp_directory_path() / ("yard-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    platform::Application::SetDataPath(folder.string());
    platform::Log::SetConsoleEnabled(false);
    auto runtime = std::make_unique<platform::Runtime>();
    const DateTime now = DateTime::Make(2026, 12, 27, 10, 0, 0, 0, platform::DateTimeKind::Local);
    // A set clock gives each iteration the same absence to replay, whatever the real time is.
    platform::Clock::Set(now);
    // Seeded once, before the loop: runs begin with the same draws, but later iterations continue
    // the sequence, so their departures may differ.
    platform::Random::InitState(7);
    platform::Node::New("Yard", platform::Node::New("YardCamera"));
    ConfigManager::Instance().InitFromText(Config());
    AchievementManager::Instance()->Init();
    UserInfoManager::Instance()->LoadData();
    for (const auto& animal : UserInfoManager::Instance()->UnlockAnimals()) animal->Wash();

    double catchUp = 0, write = 0;
    int departures = 0;
    for (auto _ : state) {
        // The pause keeps this preparation out of the library's own time; the counters below use
        // their own clock readings.
        state.PauseTiming();
        UserYardData away;
        // 2 * 24 * 60 - 1 = 2,879 minutes before 10:00 on the 27th is 10:01 on the 25th. The store
        // is rewritten in each iteration because the previous one ended by saving the yard.
        away.lastTime = now.AddMinutes(-(2 * 24 * 60 - 1));
        FileUtil::SaveYardData(away);
        state.ResumeTiming();

        auto start = std::chrono::steady_clock::now();
        YardManager::Instance()->Init();
        auto middle = std::chrono::steady_clock::now();
        // The baseline is taken straight after the catch-up, so it writes the store as the replay
        // left it.
        YardManager::Instance()->Save();
        auto end = std::chrono::steady_clock::now();
        catchUp += Milliseconds(middle - start);
        write += Milliseconds(end - middle);
        // Overwritten each time, so the counter shows the last iteration, not a sum or mean.
        departures = static_cast<int>(YardManager::yardData.outAnimals.size());
    }
    state.counters["catchup_ms"] = catchUp / static_cast<double>(state.iterations());
    // Both are sums over the same iterations, so the count cancels out: 500 ms against 20 ms gives
    // 25.
    state.counters["per_store_write"] = catchUp / write;
    state.counters["departures"] = departures;

    // The runtime goes first, while the set clock and the data folder are still there for its
    // teardown.
    runtime.reset();
    platform::Clock::UseSystem();
    fs::remove_all(folder);
}
BENCHMARK(BM_YardStartAfterTwoDays)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
