#pragma once

// What an advert in progress reports to its callback.
enum class AdState {
    AdLoaded = 0,
    AdFailedToLoad = 1,
    AdOpening = 2,
    AdFailedToShow = 3,
    UserEarnedReward = 4,
    AdClosed = 5,
    AdClicked = 6,
    AdRevenuePaid = 7,
};
