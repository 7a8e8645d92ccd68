/*
 * Holds one task row of a timed event and hands its columns to a visitor by name. The reward is
 * spread over a type, an id and a count, with coins and tickets in integer columns of their own.
 */
#pragma once

#include <string>

#include "data/ConfigRow.h"

// A task of a timed event; `eventType` 2 is a daily task.
struct DataTimeEventItem : ConfigRow<DataTimeEventItem> {
    static constexpr const char* kTableName = "DataTimeEventItem";

    int id{0};
    int eventId{0};
    int eventType{0};
    std::string type;
    std::string title;
    std::string tips;
    int value{0};
    std::string rewardType;
    // Kept as text, unlike the integer ids above, so code needing a number has to convert it.
    std::string rewardId;
    int rewardCount{0};
    std::string imageRewardLock;
    std::string imageRewardUnlock;
    int coin{0};
    int ticket{0};

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("id", id);
        v("eventId", eventId);
        v("eventType", eventType);
        v("type", type);
        v("title", title);
        v("tips", tips);
        v("value", value);
        v("rewardType", rewardType);
        v("rewardId", rewardId);
        v("rewardCount", rewardCount);
        v("imageRewardLock", imageRewardLock);
        v("imageRewardUnlock", imageRewardUnlock);
        v("coin", coin);
        v("ticket", ticket);
    }
};
