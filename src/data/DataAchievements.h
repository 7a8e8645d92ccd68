/*
 * Achievements in document order and by id, with loading inherited from ConfigTable.
 */
#pragma once

#include "data/ConfigTable.h"
#include "data/DataAchievement.h"

class DataAchievements : public ConfigTable<DataAchievement, DataAchievements> {};
