/*
 * Declares the table type for DataTagItem rows, adding nothing to ConfigTable.
 */
#pragma once

#include "data/ConfigTable.h"
#include "data/DataTagItem.h"

class DataTagItems : public ConfigTable<DataTagItem, DataTagItems> {};
