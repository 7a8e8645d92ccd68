#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/ConfigTable.h"
#include "data/DataYardAnimal.h"
#include "platform/core/DateTime.h"

class DataYardAnimals : public ConfigTable<DataYardAnimal, DataYardAnimals> {
public:
    // The `preUnlockTable` text of an animal that waits for a yard thing.
    static constexpr std::string_view kPreUnlockThing = "DataYardItem";
    // Whether the yard has unlocked a thing; the yard manager installs it. Unset, nothing is.
    static inline std::function<bool(int thingId)> isThingUnlock;

    // True without a precondition; for "DataYardItem" whether that thing exists and is
    // unlocked; false for any other table and for an animal no row has.
    bool CheckPreUnlock(int id) const;
    // The animals that go out at this minute, in table order: at each of an animal's out times
    // that matches the hour and minute, its chance at the same position wins against a draw of
    // 0-99; an animal is in the list at most once. A time or chance that does not read skips
    // only its own slot (logged).
    std::vector<RowPtr> GetAnimalsByTime(platform::DateTime now) const;

    // Minutes of one outing: a draw between the two numbers of `duration`, both included,
    // rounded down; nothing (logged) when the range does not parse.
    static std::optional<int> GetDuration(const DataYardAnimal& data);
    static std::vector<std::string> GetOutTimes(const DataYardAnimal& data);
    // Whether the hour and minute of `now` are the two numbers of the "H:M" text.
    static bool IsOutTime(platform::DateTime now, std::string_view time);
    // The index-th fraction of a comma list times 100; 0 (logged) when there is none.
    static float GetRate(std::string_view rate, int index);
    // Whether `rate` is at least a whole number drawn from 0 to 99.
    static bool IsSuccess(float rate);
};
