#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/ConfigRow.h"
#include "platform/core/DateTime.h"

// A timed event. It is open while startTime < now < closeTime and its tasks count while
// startTime < now < endTime. Its gifts are three parallel comma lists: the claimed-task counts
// that open them, their award ids and their counts.
struct DataTimeEvent : ConfigRow<DataTimeEvent> {
    static constexpr const char* kTableName = "DataTimeEvent";

    int id{0};
    std::string title;
    std::string description;
    std::string startTime;
    std::string endTime;
    std::string closeTime;
    std::string icon;
    std::string achieveCount;
    std::string reward;
    std::string rewardCount;

    // The date-times as local times; nullopt (logged) for a text that is not one, and such an
    // event is never open.
    std::optional<platform::DateTime> StartTime() const;
    std::optional<platform::DateTime> EndTime() const;
    std::optional<platform::DateTime> CloseTime() const;
    bool IsOpen(platform::DateTime now) const;
    bool IsCounting(platform::DateTime now) const;

    // The gift lists, empty (logged) when one does not parse.
    std::vector<int> AchieveCounts() const;
    std::vector<int> Rewards() const;
    std::vector<int> RewardCounts() const;

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("id", id);
        v("title", title);
        v("description", description);
        v("startTime", startTime);
        v("endTime", endTime);
        v("closeTime", closeTime);
        v("icon", icon);
        v("achieveCount", achieveCount);
        v("reward", reward);
        v("rewardCount", rewardCount);
    }
};
