/*
 * Declares the table type for DataTimeEvent rows, adding nothing to ConfigTable.
 */
#pragma once

#include "data/ConfigTable.h"
#include "data/DataTimeEvent.h"

class DataTimeEvents : public ConfigTable<DataTimeEvent, DataTimeEvents> {};
