/*
 * Currencies in document order and by id, with loading inherited from ConfigTable.
 */
#pragma once

#include "data/ConfigTable.h"
#include "data/DataCurrency.h"

class DataCurrencys : public ConfigTable<DataCurrency, DataCurrencys> {};
