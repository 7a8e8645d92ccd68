/*
 * Declares the table type for DataYardItem rows, adding nothing to ConfigTable.
 */
#pragma once

#include "data/ConfigTable.h"
#include "data/DataYardItem.h"

class DataYardItems : public ConfigTable<DataYardItem, DataYardItems> {};
