/*
 * Turns the texts of an event row into times and number lists, and tests a moment against its two
 * windows. The texts are parsed anew on each call, so a changed field takes effect at once.
 */
#include "data/DataTimeEvent.h"

#include "data/ConfigText.h"

namespace {

bool StrictlyBetween(std::optional<platform::DateTime> from, platform::DateTime now,
                     std::optional<platform::DateTime> to) {
    // Both ends are excluded, and a missing end makes the answer false rather than leaving the
    // window open on that side.
    return from && to && *from < now && now < *to;
}

}  // namespace

std::optional<platform::DateTime> DataTimeEvent::StartTime() const {
    return ConfigText::ParseDateTime(startTime);
}
std::optional<platform::DateTime> DataTimeEvent::EndTime() const {
    return ConfigText::ParseDateTime(endTime);
}
std::optional<platform::DateTime> DataTimeEvent::CloseTime() const {
    return ConfigText::ParseDateTime(closeTime);
}

bool DataTimeEvent::IsOpen(platform::DateTime now) const {
    // Uses the close time, not the end time, so an event can still be open after its tasks stop
    // counting.
    return StrictlyBetween(StartTime(), now, CloseTime());
}

bool DataTimeEvent::IsCounting(platform::DateTime now) const {
    return StrictlyBetween(StartTime(), now, EndTime());
}

std::vector<int> DataTimeEvent::AchieveCounts() const {
    return ConfigText::ParseIntList(achieveCount).value_or(std::vector<int>{});
}
std::vector<int> DataTimeEvent::Rewards() const {
    return ConfigText::ParseIntList(reward).value_or(std::vector<int>{});
}
std::vector<int> DataTimeEvent::RewardCounts() const {
    return ConfigText::ParseIntList(rewardCount).value_or(std::vector<int>{});
}
