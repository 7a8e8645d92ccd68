/*
 * Declares the table type for DataInventoryItem rows, adding nothing to ConfigTable.
 */
#pragma once

#include "data/ConfigTable.h"
#include "data/DataInventoryItem.h"

class DataInventoryItems : public ConfigTable<DataInventoryItem, DataInventoryItems> {};
