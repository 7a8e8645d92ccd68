/*
 * Looks the task's configuration up by id on each call.
 */
#include "yard/UserTimeEventItem.h"

#include "data/ConfigManager.h"

std::shared_ptr<DataTimeEventItem> UserTimeEventItem::Data() const {
    return ConfigManager::dataTimeEventItems.Get(id);
}
