#pragma once

#include "data/StoreFields.h"

// An animal unlocked in the yard. `clean` 0 is dirty; anything else washed. Love is not capped:
// the play gift waits at 100 or more.
struct AnimalData {
    // Plays a day; the yard's own limit is this one.
    static constexpr int DAILY_PLAY_COUNT{10};

    int id{0};
    int love{0};
    int playCount{0};
    int clean{0};

    AnimalData() = default;
    explicit AnimalData(int id) : id(id) {}

    STORE_FIELDS(id, love, playCount, clean)

    void Play() {
        love += 1;
        playCount += 1;
    }
    // The rest of the day's plays at once.
    void PlayFast() {
        if (playCount >= DAILY_PLAY_COUNT) return;
        love += DAILY_PLAY_COUNT - playCount;
        playCount = DAILY_PLAY_COUNT;
    }
    void Wash() { clean = 1; }
    bool IsDirty() const { return clean == 0; }
    void ClearPlayCount() { playCount = 0; }
    void ResetLove() { love = 0; }
    void SetLoveCount(int count) { love = count; }
};
