/*
 * Searches the short list of animals that are out by id, and saves the store through FileUtil.
 */
#include "yard/UserYardData.h"

#include <algorithm>

#include "data/FileUtil.h"

const OutAnimal* UserYardData::GetOutAnimal(int id) const {
    auto it =
        std::find_if(outAnimals.begin(), outAnimals.end(), [id](const OutAnimal& a) { return a.id == id; });
    // The pointer goes into the vector, so it must not be kept across a change to outAnimals.
    return it == outAnimals.end() ? nullptr : &*it;
}

bool UserYardData::RemoveOutAnimal(int id) {
    auto it =
        std::find_if(outAnimals.begin(), outAnimals.end(), [id](const OutAnimal& a) { return a.id == id; });
    if (it == outAnimals.end()) return false;
    outAnimals.erase(it);
    return true;
}

bool UserYardData::Save() const {
    return FileUtil::SaveYardData(*this);
}
