/*
 * Declares the table type for DataNoteBg rows, adding nothing to ConfigTable.
 */
#pragma once

#include "data/ConfigTable.h"
#include "data/DataNoteBg.h"

class DataNoteBgs : public ConfigTable<DataNoteBg, DataNoteBgs> {};
