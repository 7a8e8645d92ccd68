/*
 * Registers a tile that behaves exactly like the base tile.
 */
#include "economy/DailyBonusItemSingle.h"

PLATFORM_REGISTER_COMPONENT(DailyBonusItemSingle);
