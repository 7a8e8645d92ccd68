/*
 * Declares the table type for DataPhotoFrame rows, adding nothing to ConfigTable.
 */
#pragma once

#include "data/ConfigTable.h"
#include "data/DataPhotoFrame.h"

class DataPhotoFrames : public ConfigTable<DataPhotoFrame, DataPhotoFrames> {};
