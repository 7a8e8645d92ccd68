#pragma once

#include <vector>

#include "data/ConfigTable.h"
#include "data/DataYardScene.h"

// Table order is scene order.
class DataYardScenes : public ConfigTable<DataYardScene, DataYardScenes> {
public:
    // The scene's thing or animal ids in order; empty for an unknown scene, an empty list or a
    // list that does not parse (logged).
    std::vector<int> GetYardThings(int id) const;
    std::vector<int> GetYardAnimals(int id) const;
};
