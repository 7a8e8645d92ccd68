/*
 * Declares the table type for DataPhotoFilter rows, adding nothing to ConfigTable.
 */
#pragma once

#include "data/ConfigTable.h"
#include "data/DataPhotoFilter.h"

class DataPhotoFilters : public ConfigTable<DataPhotoFilter, DataPhotoFilters> {};
