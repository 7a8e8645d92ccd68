/*
 * Declares the table type for DataPhotoShape rows, adding nothing to ConfigTable.
 */
#pragma once

#include "data/ConfigTable.h"
#include "data/DataPhotoShape.h"

class DataPhotoShapes : public ConfigTable<DataPhotoShape, DataPhotoShapes> {};
