/*
 * Selects a tile's look: plain, dimmed as claimed, or outlined.
 */
#pragma once

enum class DailyBonusState { Normal = 0, Claimed = 1, Today = 2 };
