/*
 * Declares the table type for DataTapeItem rows, adding nothing to ConfigTable.
 */
#pragma once

#include "data/ConfigTable.h"
#include "data/DataTapeItem.h"

class DataTapeItems : public ConfigTable<DataTapeItem, DataTapeItems> {};
