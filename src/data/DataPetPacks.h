/*
 * Declares the table type for DataPetPack rows, adding nothing to ConfigTable.
 */
#pragma once

#include "data/ConfigTable.h"
#include "data/DataPetPack.h"

class DataPetPacks : public ConfigTable<DataPetPack, DataPetPacks> {};
