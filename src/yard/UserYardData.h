#pragma once

#include <vector>

#include "data/StoreFields.h"
#include "platform/core/DateTime.h"
#include "yard/OutAnimal.h"

// The yard store "YardData.json": which scene shows, who is out, when the minute clock last
// started and when the day's play counts were last cleared. What the user owns lives in the
// profile; this holds only time and place.
struct UserYardData {
    int currentScene{1};
    // In the order they went out; an id appears at most once.
    std::vector<OutAnimal> outAnimals;
    platform::DateTime lastTime{};
    platform::DateTime animalPlayTime{};

    STORE_FIELDS(currentScene, outAnimals, lastTime, animalPlayTime)

    bool IsAnimalOut(int id) const { return GetOutAnimal(id) != nullptr; }
    // The first entry of the id, or null.
    const OutAnimal* GetOutAnimal(int id) const;
    // Removes the first entry of the id; whether there was one.
    bool RemoveOutAnimal(int id);
    bool Save() const;
};
