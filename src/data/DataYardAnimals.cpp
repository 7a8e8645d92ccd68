/*
 * Decides whether an animal's precondition is met, which animals set out at a given minute and how
 * long an outing lasts. GetAnimalsByTime matches a row's out times against the clock, then draws
 * against the chance at the same list position. The precondition test relies on the shared
 * isThingUnlock callback, which must be installed before an animal waiting for a yard thing can
 * pass.
 */
#include "data/DataYardAnimals.h"

#include <cmath>

#include "data/ConfigManager.h"
#include "data/ConfigText.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"

namespace {

// The yard manager that installed the check is gone with its runtime.
[[maybe_unused]] const bool kUnlockCheckReset =
    platform::Runtime::AddReset([] { DataYardAnimals::isThingUnlock = nullptr; });

// Each slot is read on its own, so one bad piece costs only its own slot.
std::optional<float> RateAt(std::string_view rate, size_t index) {
    auto rates = ConfigText::Split(rate);
    if (index >= rates.size()) {
        platform::Log::Error("ConfigManager: \"" + std::string(rate) + "\" has no chance at position " +
                             std::to_string(index));
        return std::nullopt;
    }
    auto chance = ConfigText::ParseFraction(rates[index]);
    if (!chance) return std::nullopt;
    // Scales the fraction to the 0-99 draw of IsSuccess: 0.25 becomes 25.
    return *chance * 100;
}

}  // namespace

bool DataYardAnimals::CheckPreUnlock(int id) const {
    RowPtr animal = Get(id);
    if (!animal) return false;
    if (animal->preUnlockTable.empty()) return true;
    if (animal->preUnlockTable != kPreUnlockThing) return false;
    // The thing must also have a row, so a stale id fails before the callback is asked.
    if (!ConfigManager::dataYardItems.Get(animal->preUnlockID)) return false;
    // The callback is tested first because calling an empty std::function throws.
    return isThingUnlock && isThingUnlock(animal->preUnlockID);
}

std::vector<DataYardAnimals::RowPtr> DataYardAnimals::GetAnimalsByTime(platform::DateTime now) const {
    std::vector<RowPtr> animals;
    for (const auto& animal : datas) {
        std::vector<std::string> times = GetOutTimes(*animal);
        for (size_t i = 0; i < times.size(); ++i) {
            // Only the exact minute matches, so a minute for which this is not called is not made
            // up later, and a second call in the same minute draws again.
            if (!IsOutTime(now, times[i])) continue;
            auto rate = RateAt(animal->outRate, i);
            // Skipped rather than read as 0, because IsSuccess(0) still wins when the draw is 0.
            if (!rate) continue;
            if (IsSuccess(*rate)) {
                animals.push_back(animal);
                // Leaving the loop at the first win keeps the animal from being added twice when
                // an out time is listed twice.
                break;
            }
        }
    }
    return animals;
}

std::optional<int> DataYardAnimals::GetDuration(const DataYardAnimal& data) {
    auto range = ConfigText::ParseRange(data.duration);
    if (!range) return std::nullopt;
    return static_cast<int>(std::floor(platform::Random::Range(range->first, range->second)));
}

std::vector<std::string> DataYardAnimals::GetOutTimes(const DataYardAnimal& data) {
    std::vector<std::string> times;
    // Copies each piece into its own string, so the result does not depend on the row's text
    // staying alive.
    for (std::string_view time : ConfigText::Split(data.outTime)) times.emplace_back(time);
    return times;
}

bool DataYardAnimals::IsOutTime(platform::DateTime now, std::string_view time) {
    auto at = ConfigText::ParseTimeOfDay(time);
    return at && at->hour == now.Hour() && at->minute == now.Minute();
}

float DataYardAnimals::GetRate(std::string_view rate, int index) {
    // A negative index is turned away before the cast, which would make it a huge position.
    return index < 0 ? 0 : RateAt(rate, static_cast<size_t>(index)).value_or(0);
}

bool DataYardAnimals::IsSuccess(float rate) {
    return rate >= static_cast<float>(platform::Random::Range(0, 100));
}
