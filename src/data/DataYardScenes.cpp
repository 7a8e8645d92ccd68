/*
 * Looks up a scene and parses one of its comma lists into ids; the lookup result is tested before
 * its text is touched.
 */
#include "data/DataYardScenes.h"

#include "data/ConfigText.h"

std::vector<int> DataYardScenes::GetYardThings(int id) const {
    RowPtr scene = Get(id);
    if (!scene) return {};
    return ConfigText::ParseIntList(scene->item).value_or(std::vector<int>{});
}

std::vector<int> DataYardScenes::GetYardAnimals(int id) const {
    RowPtr scene = Get(id);
    if (!scene) return {};
    return ConfigText::ParseIntList(scene->animal).value_or(std::vector<int>{});
}
