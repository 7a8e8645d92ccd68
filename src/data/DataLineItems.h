/*
 * Declares the table type for DataLineItem rows, adding nothing to ConfigTable.
 */
#pragma once

#include "data/ConfigTable.h"
#include "data/DataLineItem.h"

class DataLineItems : public ConfigTable<DataLineItem, DataLineItems> {};
