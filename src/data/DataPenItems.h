/*
 * Declares the table type for DataPenItem rows, adding nothing to ConfigTable.
 */
#pragma once

#include "data/ConfigTable.h"
#include "data/DataPenItem.h"

class DataPenItems : public ConfigTable<DataPenItem, DataPenItems> {};
