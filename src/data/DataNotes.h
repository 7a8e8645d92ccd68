/*
 * Declares the table type for DataNote rows, adding nothing to ConfigTable.
 */
#pragma once

#include "data/ConfigTable.h"
#include "data/DataNote.h"

class DataNotes : public ConfigTable<DataNote, DataNotes> {};
