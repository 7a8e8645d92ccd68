/*
 * Notebook covers by id and in document order, all through ConfigTable.
 */
#pragma once

#include "data/ConfigTable.h"
#include "data/DataBookCover.h"

class DataBookCovers : public ConfigTable<DataBookCover, DataBookCovers> {};
