#pragma once

#include <memory>
#include <vector>

#include "data/DataTimeEvent.h"
#include "data/StoreFields.h"
#include "platform/core/DateTime.h"
#include "yard/UserTimeEventItem.h"

// The timed-event store "TimeEventData.json": the event held, the day of its last daily reset,
// the tasks claimed so far (the place on the gift track), one record per task and one flag per
// milestone gift. `resetDate` keeps the whole date of that reset, so that a return on the same day
// of another year still starts the daily tasks again.
struct UserTimeEvent {
    int eventId{0};
    int dayOfYear{0};
    int achieveCount{0};
    std::vector<std::shared_ptr<UserTimeEventItem>> eventItems;
    std::vector<bool> giftReceived;
    platform::DateTime resetDate{};

    STORE_FIELDS(eventId, dayOfYear, achieveCount, eventItems, giftReceived, resetDate)

    // The configured event of eventId; null when the configuration no longer has it.
    std::shared_ptr<DataTimeEvent> Data() const;
    bool Save() const;
};
