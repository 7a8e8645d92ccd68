/*
 * Declares the table type for DataTimeEventItem rows, adding nothing to ConfigTable.
 */
#pragma once

#include "data/ConfigTable.h"
#include "data/DataTimeEventItem.h"

class DataTimeEventItems : public ConfigTable<DataTimeEventItem, DataTimeEventItems> {};
