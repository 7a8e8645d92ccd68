/*
 * Holds one achievement row, which ConfigRow::DeSerialize fills by passing a reader to
 * VisitFields.
 */
#pragma once

#include <string>

#include "data/ConfigRow.h"

// An achievement: progress of `type` up to `value`, paid with the award `rewardId`.
struct DataAchievement : ConfigRow<DataAchievement> {
    static constexpr const char* kTableName = "DataAchievement";

    int id{0};
    std::string type;
    std::string title;
    std::string tips;
    int value{0};
    std::string rewardType;
    // An id held as text, so it is read by the text overload and an unusable value leaves it empty
    // instead of failing the row.
    std::string rewardId;
    int rewardCount{0};
    std::string imageRewardLock;
    std::string imageRewardUnlock;

    template <class Visitor>
    void VisitFields(Visitor& v) {
        // The quoted keys must match the document: a misspelt one counts as absent and leaves the
        // default without a fault.
        v("id", id);
        v("type", type);
        v("title", title);
        v("tips", tips);
        v("value", value);
        v("rewardType", rewardType);
        v("rewardId", rewardId);
        v("rewardCount", rewardCount);
        v("imageRewardLock", imageRewardLock);
        v("imageRewardUnlock", imageRewardUnlock);
    }
};
