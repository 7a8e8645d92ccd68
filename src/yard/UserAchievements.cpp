/*
 * Hands the whole store to FileUtil and passes its result back.
 */
#include "yard/UserAchievements.h"

#include "data/FileUtil.h"

bool UserAchievements::Save() const {
    return FileUtil::SaveAchievementData(*this);
}
