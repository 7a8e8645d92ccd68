/*
 * Declares the table type for DataTextColor rows, adding nothing to ConfigTable.
 */
#pragma once

#include "data/ConfigTable.h"
#include "data/DataTextColor.h"

class DataTextColors : public ConfigTable<DataTextColor, DataTextColors> {};
