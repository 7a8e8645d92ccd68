/*
 * Account-book covers by id and in document order, all through ConfigTable.
 */
#pragma once

#include "data/ConfigTable.h"
#include "data/DataAccountCover.h"

class DataAccountCovers : public ConfigTable<DataAccountCover, DataAccountCovers> {};
