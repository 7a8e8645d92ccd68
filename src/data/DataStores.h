/*
 * Declares the table type for DataStore rows, adding nothing to ConfigTable.
 */
#pragma once

#include "data/ConfigTable.h"
#include "data/DataStore.h"

class DataStores : public ConfigTable<DataStore, DataStores> {};
